// --exercise: a practice series as text (the questions, then the answers) or as TSV (one line a
// question, the kind first), and its played questions through --midi, --wav and --play.
#pragma once

#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "arguments.h"

namespace armilo::cli {

// Reads the value of --exercise, --count, --seed, --signs, --families, --tonics, --among or
// --prelude into the request; false, with the message in `errors`, for a bad value.
bool ReadSeriesValue(const OptionEntry& option, std::string_view value, Request& request,
                     std::vector<std::string>& errors);

// The words a completion offers for a series value.
std::vector<std::string> SeriesValueWords(ValueKind kind);

// The messages of series options that cannot go together, checked before any action.
void CheckSeriesOptions(Request& request, std::vector<std::string>& errors);

// Prints the series and writes or plays its sound; the exit status.
int RunSeries(const Request& request, std::ostream& out, std::ostream& err);

}  // namespace armilo::cli
