// The error a click reports when a text that should hold a number does not. Its what() is the
// kind's name; the faces word it from error() as they word every core error.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

#include "common/core_error.h"

namespace armilo {

class ConversionError : public std::runtime_error {
  public:
    explicit ConversionError(std::string_view text);
    const std::string& text() const { return text_; }
    CoreError error() const { return {ErrorKind::NotAWholeNumber, text_}; }

  private:
    std::string text_;
};

[[noreturn]] void ThrowConversionError(std::string_view text);

}  // namespace armilo
