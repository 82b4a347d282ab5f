// The fixed texts of the step-pattern notation, the sign table, and the one text-to-number
// conversion the program uses.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "common/conversion_error.h"
#include "common/texts.h"

namespace armilo {

inline constexpr std::string_view MajorPattern = "1101110";  // steps of the major scale
inline constexpr std::string_view DegreeDigits = "1234567";  // digit naming each degree
inline constexpr std::string_view NoneMarker = "9";          // pattern of a family with no scale

// Sign text of each alteration count from -5 to +5.
inline constexpr std::array<std::string_view, 11> kSignTexts = {"o*", "-*", "*", "o",  "-", " ",
                                                                "+",  "x",  "^", "+^", "x^"};

// The sign of an alteration count, -5 "o*" .. 0 " " .. +5 "x^"; empty outside -5..+5.
constexpr std::string_view AccidentalSigns(int count) {
    return count < -5 || count > 5 ? std::string_view()
                                   : kSignTexts[static_cast<std::size_t>(count + 5)];
}

// Value of a one-character text "0".."9"; anything else throws ConversionError.
inline int DigitValue(std::string_view oneCharacter) {
    if (oneCharacter.size() != 1 || oneCharacter[0] < '0' || oneCharacter[0] > '9') {
        ThrowConversionError(oneCharacter);
    }
    return oneCharacter[0] - '0';
}

}  // namespace armilo
