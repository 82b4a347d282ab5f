// The core's errors in one form: a kind and what it concerns. The core words none of them; each
// face does, in one place (the window: app/shared/wording.h; armilo-cli: cli/wording.h).
#pragma once

#include <stdexcept>
#include <string>

namespace armilo {

enum class ErrorKind {
    NotAWholeNumber,     // `text` should hold a whole number and does not: a click's error
    PositionOutOfRange,  // `position` was given `value`, outside 1..7: a caller's fault
};

// The positions the spelling arithmetic and the summary are given, each from 1 to 7.
enum class Position { PatternStart, ReferenceStart, ModeCursor, TonicCursor };

struct CoreError {
    ErrorKind kind = ErrorKind::NotAWholeNumber;
    std::string text;                            // the text that is no number
    Position position = Position::PatternStart;  // the position out of range
    int value = 0;                               // and what it was given
};

// A position outside 1..7. Clicks never give one: the window and armilo-cli keep every cursor in
// range, so only a caller of the arithmetic itself meets it.
class PositionError : public std::out_of_range {
  public:
    PositionError(Position position, int value);
    CoreError error() const { return {ErrorKind::PositionOutOfRange, {}, position_, value_}; }

  private:
    Position position_;
    int value_;
};

}  // namespace armilo
