// Where a placed note sits on the treble staff. Steps count lines and spaces from the bottom line
// (E4) up: 0 that line, 1 the space above it, 8 the top line (F5). The step goes with the letter
// and its octave only: a sharp or flat moves the sound, never the place on the staff.
#pragma once

#include <array>

#include "notation/notation.h"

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

// Each degree's signs against the major scale on the first note, as a mode's formula has them,
// for seven notes that come without one (a summary box's scale): degree k is the k-th note,
// placed as the mode is heard. A count outside -5..+5 shows as a bare digit.
constexpr std::array<int, 7> DegreeSignsOf(const std::array<SpelledNote, 7>& notes) {
    const auto placed = ModeAscent(notes);
    const auto semitones = [](const PlacedNote& p) {
        return p.octave * 12 + LetterSemitones(p.note.letter) + p.note.signs;
    };
    std::array<int, 7> signs{};
    for (std::size_t d = 0; d < 7; ++d) {
        // The major scale's degrees are the natural letters' steps from C.
        signs[d] = semitones(placed[d]) - semitones(placed[0]) - kLetterSemitones[d];
    }
    return signs;
}

}  // namespace armilo
