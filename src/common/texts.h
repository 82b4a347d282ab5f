// What both halves of the core share: the seven families and degrees, seven-text arrays, the
// natural letters (common/letters.h), a UTF-8 text's width, and how a message quotes a name.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "common/letters.h"

namespace armilo {

inline constexpr int kFamilyCount = 7;  // tonice .. sensive
inline constexpr int kDegreeCount = 7;  // degrees and modes of a seven-note scale

using Texts7 = std::array<std::string, 7>;

// Character at 1-based position `position` as a one-character text, or the empty text when the
// text is shorter: no read ever goes past a text's end.
constexpr std::string_view CharAt(std::string_view text, int position) {
    if (position < 1 || static_cast<std::size_t>(position) > text.size()) return {};
    return text.substr(static_cast<std::size_t>(position - 1), 1);
}

// Characters, not bytes, of UTF-8 `utf8` ("modegré" is 7): widths are counted in characters.
constexpr std::size_t CharacterCount(std::string_view utf8) {
    std::size_t count = 0;
    for (const char c : utf8) count += (static_cast<unsigned char>(c) & 0xC0) != 0x80 ? 1 : 0;
    return count;
}

// A name inside a message, between French quotes: « name ».
inline std::string Quoted(std::string_view name) { return "« " + std::string(name) + " »"; }

// The position after `position`, wrapping from 7 back to 1.
constexpr int NextPosition(int position) { return position >= 7 ? 1 : position + 1; }

// A number written with one or two digits ("3", "03"), as users number items; nothing else.
constexpr std::optional<int> OneOrTwoDigits(std::string_view text) {
    if (text.empty() || text.size() > 2) return std::nullopt;
    int value = 0;
    for (const char c : text) {
        if (c < '0' || c > '9') return std::nullopt;
        value = value * 10 + (c - '0');
    }
    return value;
}

}  // namespace armilo
