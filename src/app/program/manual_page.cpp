// Build-time tool: writes the manual page armilo(1) from its source, with the version and, in
// place of the line @WINDOW_GUIDE@, the keys and menus of the window from the tables that
// `armilo --help` prints too.
//
//   armilo_manual_page SOURCE OUTPUT VERSION
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

#include "files/whole_file.h"
#include "program/window_guide.h"

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: armilo_manual_page SOURCE OUTPUT VERSION\n");
        return 2;
    }
    std::ifstream source(argv[1]);
    if (!source) {
        std::fprintf(stderr, "armilo_manual_page: cannot read %s\n", argv[1]);
        return 1;
    }
    std::ostringstream page;
    bool guided = false;
    for (std::string line; std::getline(source, line);) {
        if (line == "@WINDOW_GUIDE@") {
            page << armilo::guide::ManualSections();
            guided = true;
            continue;
        }
        for (std::size_t at; (at = line.find("@PROJECT_VERSION@")) != std::string::npos;)
            line.replace(at, 17, argv[3]);
        page << line << '\n';
    }
    if (!guided) {
        std::fprintf(stderr, "armilo_manual_page: %s has no @WINDOW_GUIDE@ line\n", argv[1]);
        return 1;
    }
    if (const auto error = armilo::ReplaceFileWith(argv[2], page.str())) {
        std::fprintf(stderr, "armilo_manual_page: %s\n", error->c_str());
        return 1;
    }
    return 0;
}
