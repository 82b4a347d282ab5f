// The --help page, built from the option table and the core's tables; no line is wider than
// 80 characters.
#pragma once

#include <string>

namespace armilo::cli {

std::string HelpPage();

}  // namespace armilo::cli
