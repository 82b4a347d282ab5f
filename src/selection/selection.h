// What the radio groups' clicks record. Each operation takes what a radio group gives its
// click handler, the chosen index and the item captions, and shows nothing.
#pragma once

#include <array>
#include <span>
#include <string>
#include <string_view>

#include "selection/calculator_state.h"

namespace armilo {

// Items of the tonic group: the letters of LetterOrder, one a caption.
inline constexpr std::array<std::string_view, 7> TonicCaptions = [] {
    std::array<std::string_view, 7> captions{};
    for (std::size_t i = 0; i < captions.size(); ++i) captions[i] = LetterOrder.substr(i, 1);
    return captions;
}();

// Items of the mode group: "I" names mode 1, "VII" mode 7.
inline constexpr std::array<std::string_view, 7> ModeCaptions = {"I", "II", "III", "IV",
                                                                 "V", "VI", "VII"};

// The sensive group's clicks reach no handler in the window: choosing its item, even a new one,
// changes nothing. Every face asks here instead of naming the family itself.
inline constexpr int kSensiveFamily = 6;
constexpr bool FamilyClickHasHandler(int family) {
    return family >= 0 && family < kFamilyCount && family != kSensiveFamily;
}

// The caption of item `index`, or the empty text when there is no such item.
std::string_view CaptionAt(std::span<const std::string> captions, int index);

// Tonic group click: records the caption and, when it is one of the seven letters, the tonic
// position and the letters from it upwards.
void ChooseTonic(CalculatorState& state, int chosenIndex, std::span<const std::string> captions);

// Mode group click: records the mode for an index 0..6 and copies the seven item captions.
void ChooseMode(CalculatorState& state, int chosenIndex, std::span<const std::string> captions);

// Family group click (families 0..6): records pattern, label and mark. Family 6 holds no scale,
// so it always records the empty pattern. A family outside 0..6 changes nothing.
void ChooseScale(CalculatorState& state, int family, int chosenIndex,
                 std::span<const std::string> captions);

}  // namespace armilo
