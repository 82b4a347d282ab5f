// The bash completion of armilo-cli, written from the option table and the catalogue, so that
// the shell offers exactly what the argument check accepts.
#pragma once

#include <string>
#include <vector>

#include "arguments.h"

namespace armilo::cli {

// The values the shell offers after an option taking `kind`: the words of ValueWords, and for a
// scale its label as well; empty for None and File.
std::vector<std::string> CompletionValues(ValueKind kind);

// A bash script defining the completion function and registering it for armilo-cli.
std::string BashCompletionScript();

}  // namespace armilo::cli
