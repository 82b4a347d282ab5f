// The fixed texts of the step-pattern notation, the sign table, and the one text-to-number
// conversion the program uses.
#pragma once

#include <array>
#include <stdexcept>
#include <string>
#include <string_view>

namespace armilo {

inline constexpr std::string_view LetterOrder = "CDEFGAB";   // natural letters from C
inline constexpr std::string_view MajorPattern = "1101110";  // steps of the major scale
inline constexpr std::string_view DegreeDigits = "1234567";  // digit naming each degree
inline constexpr std::string_view NoneMarker = "9";          // pattern of a family with no scale

// The error a click reports when a text that should hold a number does not.
class ConversionError : public std::runtime_error {
  public:
    explicit ConversionError(std::string_view text);
    const std::string& text() const { return text_; }

  private:
    std::string text_;
};

// Sign text of each alteration count from -5 to +5.
inline constexpr std::array<std::string_view, 11> kSignTexts = {"o*", "-*", "*", "o",  "-", " ",
                                                                "+",  "x",  "^", "+^", "x^"};

// The sign of an alteration count, -5 "o*" .. 0 " " .. +5 "x^"; empty outside -5..+5.
constexpr std::string_view AccidentalSigns(int count) {
    return count < -5 || count > 5 ? std::string_view()
                                   : kSignTexts[static_cast<std::size_t>(count + 5)];
}

[[noreturn]] void ThrowConversionError(std::string_view text);

// Value of a one-character text "0".."9"; anything else throws ConversionError.
inline int DigitValue(std::string_view oneCharacter) {
    if (oneCharacter.size() != 1 || oneCharacter[0] < '0' || oneCharacter[0] > '9') {
        ThrowConversionError(oneCharacter);
    }
    return oneCharacter[0] - '0';
}

// Character at 1-based position `position` as a one-character text, or the empty text when the
// text is shorter: no read ever goes past a text's end.
constexpr std::string_view CharAt(std::string_view text, int position) {
    if (position < 1 || static_cast<std::size_t>(position) > text.size()) return {};
    return text.substr(static_cast<std::size_t>(position - 1), 1);
}

// The position after `position`, wrapping from 7 back to 1.
constexpr int NextPosition(int position) { return position >= 7 ? 1 : position + 1; }

}  // namespace armilo
