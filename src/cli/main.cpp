#include <iostream>
#include <string>
#include <vector>

#include "cli.h"
#include "common/language.h"
#include "wording.h"

int main(int argc, char** argv) {
    armilo::cli::SetLanguage(armilo::SystemLanguage(armilo::ReadLocaleVariables()));
    const std::vector<std::string> args(argv + (argc > 0 ? 1 : 0), argv + argc);
    return armilo::cli::run(args, std::cout, std::cerr);
}
