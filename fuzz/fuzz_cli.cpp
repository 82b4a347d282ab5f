// Arbitrary argument lists for armilo-cli: it may accept them or refuse them, but a refusal is
// exit status 2 with a message and nothing on standard output.
#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

#include "cli.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::vector<std::string> args(1);
    for (std::size_t i = 0; i < size && args.size() < 64; ++i) {
        if (data[i] == '\n') {
            args.emplace_back();
        } else {
            args.back().push_back(static_cast<char>(data[i]));
        }
    }
    // The sound and score options write files wherever they are told and play sound: not from a
    // fuzzer.
    for (const std::string& arg : args) {
        for (const char* sound : {"--midi", "--wav", "--play", "--musicxml"}) {
            if (arg.starts_with(sound)) return 0;
        }
    }
    std::ostringstream out;
    std::ostringstream err;
    const int status = armilo::cli::run(args, out, err);
    if (status < 0 || status > 2) __builtin_trap();  // 3 is for writes, and out never fails
    if (status == 2 && (!out.str().empty() || err.str().empty())) __builtin_trap();
    return 0;
}
