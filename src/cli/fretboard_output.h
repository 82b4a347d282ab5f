// --fretboard: the first mode of each --table block on the strings of a tuning, one line a string.
#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "arguments.h"
#include "commands/mode_table.h"

namespace armilo::cli {

// Reads --fretboard's tuning and --frets' count into `request`, or adds the messages that name
// what is wrong; checked before any action.
void CheckFretboardOptions(Request& request, std::vector<std::string>& errors);

// The fretboard of `block`'s first mode: aligned under the fret numbers, or TSV cells (with the
// fret numbers first when --header asks and `headerShown` is still false).
void PrintFretboard(std::ostream& out, std::ostream& err, const std::vector<SpelledMode>& block,
                    const Request& request, bool& headerShown);

}  // namespace armilo::cli
