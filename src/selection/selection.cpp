#include "selection/selection.h"

#include "common/texts.h"
#include "selection/catalogue.h"

namespace armilo {

std::string_view CaptionAt(std::span<const std::string> captions, int index) {
    if (index < 0 || static_cast<std::size_t>(index) >= captions.size()) return {};
    return captions[static_cast<std::size_t>(index)];
}

void ChooseTonic(CalculatorState& state, int chosenIndex, std::span<const std::string> captions) {
    state.TonicName = CaptionAt(captions, chosenIndex);
    for (int i = 1; i <= 7; ++i) {
        if (state.TonicName != CharAt(LetterOrder, i)) continue;
        state.TonicIndex = i;
        // Always rebuilt from LetterOrder, never from the previous letters.
        int p = i;
        for (std::string& letter : state.NoteLetters) {
            letter = CharAt(LetterOrder, p);
            p = NextPosition(p);
        }
        return;
    }
}

void ChooseMode(CalculatorState& state, int chosenIndex, std::span<const std::string> captions) {
    if (chosenIndex >= 0 && chosenIndex <= 6) state.CurrentMode = chosenIndex + 1;
    for (int i = 0; i < 7; ++i)
        state.ModeNames[static_cast<std::size_t>(i)] = CaptionAt(captions, i);
    state.ChosenMode = state.CurrentMode;
}

void ChooseScale(CalculatorState& state, int family, int chosenIndex,
                 std::span<const std::string> captions) {
    if (family < 0 || family >= kFamilyCount) return;
    const auto k = static_cast<std::size_t>(family);
    state.StepPatterns[k] = PatternForItem(family, chosenIndex);
    state.ScaleLabels[k] = CaptionAt(captions, chosenIndex);
    state.FamilyMarks[k] = family + 1;
}

}  // namespace armilo
