// Test helpers: armilo-cli's run() on arguments, with its exit status and both streams, and
// the lines and cells of what it prints.
#pragma once

#include <sstream>
#include <string>
#include <vector>

#include "cli.h"

namespace armilo::testing {

struct Outcome {
    int status;
    std::string out;
    std::string err;
};

inline Outcome RunCli(const std::vector<std::string>& args) {
    std::ostringstream out;
    std::ostringstream err;
    const int status = armilo::cli::run(args, out, err);
    return {status, out.str(), err.str()};
}

// The parts of a text between separators: lines, or a TSV line's cells.
inline std::vector<std::string> Split(const std::string& text, char separator) {
    std::vector<std::string> parts;
    std::istringstream in(text);
    for (std::string part; std::getline(in, part, separator);) parts.push_back(part);
    return parts;
}

}  // namespace armilo::testing
