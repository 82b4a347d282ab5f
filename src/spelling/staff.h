// Where a placed note sits on the treble staff. Steps count lines and spaces from the bottom line
// (E4) up: 0 that line, 1 the space above it, 8 the top line (F5). The step goes with the letter
// and its octave only: a sharp or flat moves the sound, never the place on the staff.
#pragma once

#include "spelling/notation.h"

namespace armilo {

inline constexpr int kStaffBottomStep = 0;  // E4, the bottom line
inline constexpr int kStaffTopStep = 8;     // F5, the top line

// The step of a note: E4 is 0, C4 is -2 (its ledger line), G5 is 10.
constexpr int StaffStep(PlacedNote placed) {
    return (placed.octave - 4) * 7 + placed.note.letter - 2;
}

// The short lines a note off the staff needs, counted from the staff outwards: the k-th one below
// is on step -2k, the k-th one above on step 8 + 2k.
struct LedgerLines {
    int below = 0;
    int above = 0;
    bool operator==(const LedgerLines&) const = default;
};

constexpr LedgerLines LedgerLinesOf(int step) {
    LedgerLines lines;
    if (step <= kStaffBottomStep - 2) lines.below = (kStaffBottomStep - step) / 2;
    if (step >= kStaffTopStep + 2) lines.above = (step - kStaffTopStep) / 2;
    return lines;
}

// The number of accidental glyphs a note carries: a double sign stands for two, so one to five
// signs take one to three glyphs (♯, 𝄪, ♯𝄪, 𝄪𝄪, ♯𝄪𝄪).
constexpr int AccidentalGlyphCount(int signs) {
    const int count = signs < 0 ? -signs : signs;
    return count > 5 ? 0 : (count + 1) / 2;
}

}  // namespace armilo
