// The names of the 462 seven-note modes, each read from its first degree as a step pattern: the
// common names music-theory references give, in French and in English, and for every mode a
// systematic name, the church mode nearest to it and the degrees that differ ("lydien ♭7").
// A name belongs to a step pattern, so it is the same on every tonic and in every scale where
// the pattern occurs. Names are data of the catalogue, not sentences: every face shows them as
// they stand here.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "notation/notation.h"

namespace armilo {

enum class NameLanguage { French, English };

// The step pattern of mode `mode` (1..7) of a scale's pattern: the scale's digits read from
// position `mode` round to the one before it. Empty for a mode outside 1..7 or a pattern that
// is not seven characters.
std::string ModePattern(std::string_view scalePattern, int mode);

// The step pattern of seven spelled notes going up from the first, by their pitch classes; empty
// when two neighbours sound the same or the steps do not make a step pattern.
std::string StepPatternOf(const std::array<SpelledNote, 7>& notes);

// Every step pattern of seven digits adding up to 5, the modes of all 66 scales, in increasing
// order.
const std::vector<std::string>& AllModePatterns();

// The counts of signs of a mode's degrees 1..7 against the major scale, the degree formula of
// the mode table's formula row as numbers (-1 for "-3"); all zero for a text that is no step
// pattern.
std::array<int, 7> DegreeSigns(std::string_view modePattern);

// The systematic name: the church mode whose degree formula differs from the mode's in the
// fewest degrees (ties in the order ionien, dorien, phrygien, lydien, mixolydien, éolien,
// locrien), then, one blank before each, every differing degree as the mode writes it, its
// signs then its number, ♮ where it has none: "ionien ♭2", "éolien ♮7", "locrien ♭4 𝄫7".
// Empty for a text that is no step pattern.
std::string SystematicName(std::string_view modePattern, NameLanguage language);

struct ModeNaming {
    std::string primary;              // the first common name, or the systematic one
    std::vector<std::string> others;  // the other common names, then the systematic name
};

// A mode's names in one language. A mode without a common name has its systematic name alone.
ModeNaming NamesOf(std::string_view modePattern, NameLanguage language);

// Every name the table gives, row by row, each row's French names then its English ones: the
// names a completion may offer.
std::vector<std::string> CommonNameList();

// Whether references give the mode a name of its own (in the table), besides its systematic one.
bool HasCommonName(std::string_view modePattern);

// A name as a key to compare: lower case, accents and ligatures of French letters taken off,
// the music signs written b # n (𝄫 bb, 𝄪 ##), a hyphen as a blank, blanks collapsed to one and
// none at either end. "Super-Locrien 𝄫7" and "super locrien bb7" have the same key.
std::string NameKey(std::string_view name);

// The step patterns of the modes that carry this name in either language, any of their names;
// empty when none does. A name belongs to one mode only, so there is one pattern at most.
std::vector<std::string> PatternsNamed(std::string_view name);

// The `count` names, in either language, nearest to a typed one (fewest letters to change),
// as they are written; for a message that suggests what may have been meant.
std::vector<std::string> NearestNames(std::string_view typed, std::size_t count);

}  // namespace armilo
