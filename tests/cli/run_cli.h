// Test helper: armilo-cli's run() on arguments, with its exit status and both streams.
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

}  // namespace armilo::testing
