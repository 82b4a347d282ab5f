// Build-time tool: writes armilo-cli's bash completion script to standard output, or with
// --option-names the accepted option names, one a line, for the manual page check.
#include <iostream>
#include <string_view>

#include "completion.h"

int main(int argc, char** argv) {
    if (argc > 1 && std::string_view(argv[1]) == "--option-names") {
        for (const auto& option : armilo::cli::Options()) {
            std::cout << option.name << '\n';
            if (!option.alias.empty()) std::cout << option.alias << '\n';
        }
    } else {
        std::cout << armilo::cli::BashCompletionScript();
    }
    return std::cout.good() ? 0 : 1;
}
