#include "common/conversion_error.h"

namespace armilo {
namespace {

std::string ConversionMessage(std::string_view text) {
    return "'" + std::string(text) + "' n'est pas une valeur entière correcte";
}

}  // namespace

ConversionError::ConversionError(std::string_view text)
    : std::runtime_error(ConversionMessage(text)), text_(text) {}

void ThrowConversionError(std::string_view text) { throw ConversionError(text); }

// The kind's name only: the faces word the error from error().
PositionError::PositionError(Position position, int value)
    : std::out_of_range("PositionOutOfRange"), position_(position), value_(value) {}

}  // namespace armilo
