// Pure spelling arithmetic: from a step pattern, a mode and a tonic to note and formula texts.
#pragma once

#include <array>
#include <string_view>

#include "common/texts.h"
#include "notation/notation.h"

namespace armilo {

// Seven alteration counts: degree 1 is 0, degree s adds the first s-1 differences between the
// pattern read from `patternStart` and MajorPattern read from `referenceStart` (both 1..7).
// Throws std::out_of_range for a start outside 1..7 and ConversionError for a pattern
// character that is not a digit (or missing).
std::array<int, 7> AlterationCounts(std::string_view pattern, int patternStart, int referenceStart);

// The seven spelled notes of mode `mode` on the tonic at position `tonic` (1..7 in LetterOrder):
// degree s on the letter s places above the tonic, with the count AlterationCounts gives it.
std::array<SpelledNote, 7> SpellDegrees(std::string_view pattern, int mode, int tonic);

// The texts of seven counts, each count's sign followed by the matching text of `names`.
Texts7 SignedTexts(const std::array<int, 7>& counts, const Texts7& names);

// Note texts of mode `mode` on the tonic at position `tonic`; `letters` are LetterOrder read
// from the tonic.
Texts7 SpellNotes(std::string_view pattern, int mode, int tonic, const Texts7& letters);

// Degree formula of mode `mode` against the major scale.
Texts7 SpellFormula(std::string_view pattern, int mode);

}  // namespace armilo
