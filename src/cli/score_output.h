// --musicxml: the modes of the last --table block as a MusicXML score, spelled as the table
// spells them.
#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "arguments.h"
#include "files/musicxml.h"

namespace armilo::cli {

// The messages of a --musicxml that cannot work, checked before any action.
void CheckScoreOptions(const Request& request, std::vector<std::string>& errors,
                       std::vector<std::string>& refused);

// Writes the score of `block`, the last --table's modes, when the request asks for it. Returns 0,
// or 3 when it could not be written (the message is on `err`).
int RunScoreOptions(const Request& request, const ScoreBlock& block, std::ostream& err);

}  // namespace armilo::cli
