#include "spelling/notation.h"

#include <array>

namespace armilo {
namespace {

// Sign text of each alteration count from -5 to +5.
constexpr std::array<std::string_view, 11> kSigns = {"o*", "-*", "*", "o",  "-", " ",
                                                     "+",  "x",  "^", "+^", "x^"};

std::string ConversionMessage(std::string_view text) {
    return "'" + std::string(text) + "' n'est pas une valeur entière correcte";
}

}  // namespace

ConversionError::ConversionError(std::string_view text)
    : std::runtime_error(ConversionMessage(text)), text_(text) {}

std::string_view AccidentalSigns(int count) {
    if (count < -5 || count > 5) return {};
    return kSigns[static_cast<std::size_t>(count + 5)];
}

int DigitValue(std::string_view oneCharacter) {
    if (oneCharacter.size() != 1 || oneCharacter[0] < '0' || oneCharacter[0] > '9') {
        throw ConversionError(oneCharacter);
    }
    return oneCharacter[0] - '0';
}

std::string_view CharAt(std::string_view text, int position) {
    if (position < 1 || static_cast<std::size_t>(position) > text.size()) return {};
    return text.substr(static_cast<std::size_t>(position - 1), 1);
}

}  // namespace armilo
