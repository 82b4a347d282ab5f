// armilo-cli: arguments -> checked actions -> clicks on one fresh calculator -> box texts and
// table rows on `out`, conversion errors and bad arguments on `err`.
#pragma once

#include <ostream>
#include <span>
#include <string>

namespace armilo::cli {

// `args` are the arguments after the program name. Returns the exit status: 0, 1 when a click
// raised a conversion error, 2 for a bad argument (then nothing is written to `out`), 3 when
// `out` could not be written.
int run(std::span<const std::string> args, std::ostream& out, std::ostream& err);

}  // namespace armilo::cli
