// The seven natural letters: their order, their semitones above C and the counting round them.
// Pitch, search, chords and staff count with these and nothing else.
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

namespace armilo {

inline constexpr std::string_view LetterOrder = "CDEFGAB";  // natural letters from C

// Semitones of each natural letter above C, in LetterOrder; the major scale on C is these.
inline constexpr std::array<int, 7> kLetterSemitones = {0, 2, 4, 5, 7, 9, 11};

// `n` counted round the seven letters (or degrees): 0..6 for any n, below zero too.
constexpr int Wrap7(int n) { return ((n % 7) + 7) % 7; }

// Semitones above C of the natural letter at `letter` in LetterOrder, counted round the seven.
constexpr int LetterSemitones(int letter) {
    return kLetterSemitones[static_cast<std::size_t>(Wrap7(letter))];
}

}  // namespace armilo
