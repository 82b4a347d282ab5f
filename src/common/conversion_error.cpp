#include "common/conversion_error.h"

namespace armilo {

// The kind's name only, as PositionError's: the faces word the error from error().
ConversionError::ConversionError(std::string_view text)
    : std::runtime_error("NotAWholeNumber"), text_(text) {}

void ThrowConversionError(std::string_view text) { throw ConversionError(text); }

// The kind's name only: the faces word the error from error().
PositionError::PositionError(Position position, int value)
    : std::out_of_range("PositionOutOfRange"), position_(position), value_(value) {}

}  // namespace armilo
