#include "commands/click_session.h"

#include <utility>

#include "commands/summary.h"
#include "selection/catalogue.h"
#include "selection/selection.h"

namespace armilo {

bool ClickSession::RadioGroup::changesTo(int item) const {
    return item >= 0 && static_cast<std::size_t>(item) < captions.size() && item != itemIndex;
}

ClickSession::ClickSession(CalculatorState& state, BoxWriter writeBox)
    : state_(state), writeBox_(std::move(writeBox)) {
    tonic_.captions.assign(TonicCaptions.begin(), TonicCaptions.end());
    mode_.captions.assign(ModeCaptions.begin(), ModeCaptions.end());
    for (int f = 0; f < kFamilyCount; ++f) {
        families_[static_cast<std::size_t>(f)].captions = FamilyItems(f);
    }
    for (std::size_t b = 0; b < boxes_.size(); ++b) boxes_[b] = EditStartTexts[b];
}

void ClickSession::clickTonic(int item) {
    if (tonic_.changesTo(item)) tonicHandler(item);
}

void ClickSession::clickMode(int item) {
    if (mode_.changesTo(item)) modeHandler(item);
}

void ClickSession::clickFamily(int family, int item) {
    if (family < 0 || family >= kFamilyCount) return;
    RadioGroup& group = families_[static_cast<std::size_t>(family)];
    if (!group.changesTo(item)) return;
    if (FamilyClickHasHandler(family)) {
        familyHandler(family, item);
    } else {
        group.itemIndex = item;  // the pick shows, and nothing runs
    }
}

void ClickSession::clickCancel(int family) {
    if (family < 0 || family >= kFamilyCount) return;
    // The cancel item closes every family's group.
    clickFamily(family,
                static_cast<int>(families_[static_cast<std::size_t>(family)].captions.size()) - 1);
}

void ClickSession::tonicHandler(int chosen) {
    tonic_.itemIndex = chosen;
    ChooseTonic(state_, chosen, tonic_.captions);
}

void ClickSession::modeHandler(int chosen) {
    mode_.itemIndex = chosen;
    ChooseMode(state_, chosen, mode_.captions);
}

void ClickSession::familyHandler(int family, int chosen) {
    if (family < 0 || family >= kFamilyCount) return;
    RadioGroup& group = families_[static_cast<std::size_t>(family)];
    group.itemIndex = chosen;
    ChooseScale(state_, family, chosen, group.captions);
}

void ClickSession::pressShow() {
    for (const BoxWrite& write : RunSummary(state_, mode_.captions)) {
        if (write.box < 1 || write.box > static_cast<int>(boxes_.size())) continue;
        const int box = write.box - 1;
        boxes_[static_cast<std::size_t>(box)] = write.text;
        if (writeBox_) writeBox_(box, write.text);
    }
}

std::vector<ReportRow> ClickSession::pressTable(int family) {
    return ShowModeTable(state_, family);
}

std::vector<SpelledMode> ClickSession::pressModes(int family) { return ShowModes(state_, family); }

int ClickSession::chosenIndex(int family) const {
    if (family < 0 || family >= kFamilyCount) return -1;
    return families_[static_cast<std::size_t>(family)].itemIndex;
}

}  // namespace armilo
