#include "session/click_session.h"

#include "selection/catalogue.h"
#include "selection/selection.h"
#include "spelling/summary.h"

namespace armilo {

bool ClickSession::RadioGroup::pick(int item) {
    if (item < 0 || static_cast<std::size_t>(item) >= captions.size() || item == itemIndex) {
        return false;
    }
    itemIndex = item;
    return true;
}

ClickSession::ClickSession() {
    tonic_.captions.assign(TonicCaptions.begin(), TonicCaptions.end());
    mode_.captions.assign(ModeCaptions.begin(), ModeCaptions.end());
    for (int f = 0; f < kFamilyCount; ++f) {
        families_[static_cast<std::size_t>(f)].captions = FamilyItems(f);
    }
    for (std::size_t b = 0; b < boxes_.size(); ++b) boxes_[b] = EditStartTexts[b];
}

void ClickSession::clickTonic(int item) {
    if (tonic_.pick(item)) ChooseTonic(state_, tonic_.itemIndex, tonic_.captions);
}

void ClickSession::clickMode(int item) {
    if (mode_.pick(item)) ChooseMode(state_, mode_.itemIndex, mode_.captions);
}

void ClickSession::clickFamily(int family, int item) {
    if (family < 0 || family >= kFamilyCount) return;
    RadioGroup& group = families_[static_cast<std::size_t>(family)];
    if (group.pick(item) && FamilyClickHasHandler(family)) {
        ChooseScale(state_, family, group.itemIndex, group.captions);
    }
}

void ClickSession::clickCancel(int family) {
    if (family < 0 || family >= kFamilyCount) return;
    // The cancel item closes every family's group.
    clickFamily(family,
                static_cast<int>(families_[static_cast<std::size_t>(family)].captions.size()) - 1);
}

void ClickSession::pressShow() {
    summaryHasRun_ = true;
    for (const BoxWrite& write : RunSummary(state_, mode_.captions)) {
        if (write.box >= 1 && write.box <= static_cast<int>(boxes_.size())) {
            boxes_[static_cast<std::size_t>(write.box - 1)] = write.text;
        }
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
