// The error a click reports when a text that should hold a number does not.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace armilo {

class ConversionError : public std::runtime_error {
  public:
    explicit ConversionError(std::string_view text);
    const std::string& text() const { return text_; }

  private:
    std::string text_;
};

[[noreturn]] void ThrowConversionError(std::string_view text);

}  // namespace armilo
