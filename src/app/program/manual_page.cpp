// Build-time tool: writes the manual page armilo(1) from its source, with the version and, in
// place of the line @WINDOW_GUIDE@, the keys and menus of the window from the tables that
// `armilo --help` prints too. Given the window's catalogue, those tables and their headings are
// written in its language, as the window shows them.
//
//   armilo_manual_page SOURCE OUTPUT VERSION [CATALOGUE.qm]
#include <QString>
#include <QTranslator>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>

#include "files/whole_file.h"
#include "program/window_guide.h"

int main(int argc, char** argv) {
    if (argc != 4 && argc != 5) {
        std::fprintf(stderr, "usage: armilo_manual_page SOURCE OUTPUT VERSION [CATALOGUE.qm]\n");
        return 2;
    }
    QTranslator catalogue;
    armilo::guide::Translate translate;
    if (argc == 5) {
        if (!catalogue.load(QString::fromLocal8Bit(argv[4]))) {
            std::fprintf(stderr, "armilo_manual_page: cannot read the catalogue %s\n", argv[4]);
            return 1;
        }
        // A text missing from the catalogue is an error: the page would mix two languages.
        translate = [&catalogue](const char* context, std::string_view text) {
            const std::string french(text);
            const QString said = catalogue.translate(context, french.c_str());
            if (said.isEmpty()) throw std::runtime_error(std::string(context) + ": " + french);
            return said.toStdString();
        };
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
            try {
                page << armilo::guide::ManualSections(translate);
            } catch (const std::runtime_error& missing) {
                std::fprintf(stderr, "armilo_manual_page: %s lacks the text « %s »\n", argv[4],
                             missing.what());
                return 1;
            }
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
        std::fprintf(stderr, "armilo_manual_page: cannot write %s: %s\n", argv[2],
                     std::strerror(error->error));
        return 1;
    }
    return 0;
}
