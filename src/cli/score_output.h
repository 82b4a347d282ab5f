// --musicxml and --lilypond: the modes of the last --table block as a MusicXML score, spelled as
// the table spells them or (--spelling lisible) readably, and as a LilyPond source, readably.
#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "arguments.h"
#include "files/musicxml.h"

namespace armilo::cli {

// The messages of a --musicxml, --lilypond or --spelling that cannot work, checked before
// any action.
void CheckScoreOptions(const Request& request, std::vector<std::string>& errors,
                       std::vector<std::string>& refused);

// Writes the scores of `block`, the last --table's modes, that the request asks for. Returns 0,
// or 3 when it could not be written (the message is on `err`).
int RunScoreOptions(const Request& request, const ScoreBlock& block, std::ostream& err);

}  // namespace armilo::cli
