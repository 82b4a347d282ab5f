// What `armilo` does before it opens any window: answer --help and --version, and turn a display
// that cannot be reached into a French message and exit status 1 (Qt would print English and
// abort).
#pragma once

#include <optional>
#include <span>
#include <string>

// For --help or --version anywhere among the arguments (argv[0] excluded): appends the answer to
// `out` and returns the exit status. Any other argument is left to the toolkit.
std::optional<int> AnswerCommandLine(std::span<char* const> arguments, std::string& out);

// What the toolkit left of the arguments once it took its own options (-platform, -style,
// -reverse, ...): empty when nothing is left, else the French message, naming the first unknown
// option or stray argument and pointing to --help, for stderr and exit status 2.
std::string LeftoverArgumentsMessage(std::span<char* const> arguments);

// The French message for a display that cannot be opened, naming it (from DISPLAY).
std::string MissingDisplayMessage();

// Watches the toolkit's start: while a PlatformStartWatch lives, a fatal toolkit message (the
// platform could not start) prints MissingDisplayMessage() to stderr and ends the process with
// status 1. Other messages are held back and passed on when the watch ends, so that a failed
// start prints nothing but the French message.
class PlatformStartWatch {
  public:
    PlatformStartWatch();
    ~PlatformStartWatch();
    PlatformStartWatch(const PlatformStartWatch&) = delete;
    PlatformStartWatch& operator=(const PlatformStartWatch&) = delete;
};
