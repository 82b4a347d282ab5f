// Which scales hold these notes: every catalogue scale, in each of its seven modes, on each of
// the seven tonic letters, spelled as « 4: Afficher les gammes » spells it, searched by spelling
// (letter and signs equal) or by sound (same pitch class).
#pragma once

#include <array>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "notation/notation.h"
#include "selection/catalogue.h"

namespace armilo {

// One scale in one mode on one tonic, and the seven notes the summary spells for it.
struct ScalePlacement {
    const CatalogueScale* scale = nullptr;
    int mode = 1;   // 1..7
    int tonic = 1;  // 1..7, position in LetterOrder
    std::array<SpelledNote, 7> notes{};
};

enum class MatchBy { Spelling, Sound };

// The whole space, 66 x 7 x 7 placements, in result order: catalogue order, then tonic C to B,
// then mode I to VII. Built on first use.
std::span<const ScalePlacement> SearchSpace();

// The placements whose seven notes hold every one of `notes`, in the order of SearchSpace.
// A note no placement can spell (a count outside -5..+5) matches nothing by spelling.
std::vector<const ScalePlacement*> FindScales(std::span<const SpelledNote> notes, MatchBy by);

// The placements whose mode carries this name, in either language (PatternsNamed), in the
// order of SearchSpace; none for a name no mode carries.
std::vector<const ScalePlacement*> FindScalesNamed(std::string_view name);

// The step pattern of the placement's mode, read from its first degree.
std::string PlacementModePattern(const ScalePlacement& placement);

// What the scale's summary box shows after « 4 » with this tonic and mode:
// "Tonale  n° 02 -2.. ( III )  D-E F G A-B-C".
std::string BoxText(const ScalePlacement& placement);
// The same text as one line ending in '\n' appended to `lines`.
void AppendBoxLine(std::string& lines, const ScalePlacement& placement);

// A placement as eleven cells: family name, scale label, mode (I..VII), tonic letter, then the
// seven note texts without a natural note's blank sign ("D", "-E", "F", ...).
std::array<std::string, 11> PlacementCells(const ScalePlacement& placement);
// The same eleven cells, tab-separated, as one line ending in '\n' appended to `line`.
void AppendPlacementTsv(std::string& line, const ScalePlacement& placement);

}  // namespace armilo
