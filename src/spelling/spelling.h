// Pure spelling arithmetic: from a step pattern, a mode and a tonic to note and formula texts.
#pragma once

#include <array>
#include <string_view>

#include "common/core_error.h"
#include "common/texts.h"
#include "notation/notation.h"

namespace armilo {

// Seven alteration counts: degree 1 is 0, degree s adds the first s-1 differences between the
// pattern read from `patternStart` and MajorPattern read from `referenceStart` (both 1..7).
// Throws std::out_of_range for a start outside 1..7 and ConversionError for a pattern
// character that is not a digit (or missing).
constexpr std::array<int, 7> AlterationCounts(std::string_view pattern, int patternStart,
                                              int referenceStart);

// The seven spelled notes of mode `mode` on the tonic at position `tonic` (1..7 in LetterOrder):
// degree s on the letter s places above the tonic, with the count AlterationCounts gives it.
constexpr std::array<SpelledNote, 7> SpellDegrees(std::string_view pattern, int mode, int tonic);

// The texts of seven counts, each count's sign followed by the matching text of `names`.
Texts7 SignedTexts(const std::array<int, 7>& counts, const Texts7& names);

// Note texts of mode `mode` on the tonic at position `tonic`; `letters` are LetterOrder read
// from the tonic.
Texts7 SpellNotes(std::string_view pattern, int mode, int tonic, const Texts7& letters);

// Degree formula of mode `mode` against the major scale.
Texts7 SpellFormula(std::string_view pattern, int mode);

// Throws PositionError: `position` was given `value`, no position from 1 to 7.
[[noreturn]] void ThrowBadPosition(Position position, int value);

// Inline and constexpr, so that the search space is spelled when the program is compiled.
constexpr std::array<int, 7> AlterationCounts(std::string_view pattern, int patternStart,
                                              int referenceStart) {
    if (patternStart < 1 || patternStart > 7)
        ThrowBadPosition(Position::PatternStart, patternStart);
    if (referenceStart < 1 || referenceStart > 7)
        ThrowBadPosition(Position::ReferenceStart, referenceStart);
    std::array<int, 7> counts{};
    int p = patternStart;
    int r = referenceStart;
    for (std::size_t k = 0; k < 7; ++k) {
        const int difference = DigitValue(CharAt(pattern, p)) - DigitValue(CharAt(MajorPattern, r));
        // The seventh step only closes the octave: it enters no count.
        if (k + 1 < 7) counts[k + 1] = counts[k] + difference;
        p = NextPosition(p);
        r = NextPosition(r);
    }
    return counts;
}

constexpr std::array<SpelledNote, 7> SpellDegrees(std::string_view pattern, int mode, int tonic) {
    const std::array<int, 7> counts = AlterationCounts(pattern, mode, tonic);
    std::array<SpelledNote, 7> notes{};
    for (std::size_t s = 0; s < 7; ++s)
        notes[s] = {(tonic - 1 + static_cast<int>(s)) % 7, counts[s]};
    return notes;
}

}  // namespace armilo
