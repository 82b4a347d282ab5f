#include "program/help_text.h"

#include "program/window_guide.h"
#include "shared/app_identity.h"
#include "shared/language.h"

QString HelpText() {
    return armilo::ui::Translated(
               "Identity",
               QT_TRANSLATE_NOOP(
                   "Identity",
                   "Usage : armilo [OPTION]\n"
                   "%1\n"
                   "Sans option, ouvre la fenêtre de la calculette : les choix à gauche, le "
                   "tableau "
                   "des\n"
                   "modes à droite. Les options de Qt (-style, -reverse, -platform…) sont "
                   "acceptées.\n"
                   "\n"
                   "Options :\n"
                   "  -h, --help     affiche cette aide et s'arrête\n"
                   "      --version  affiche la version et s'arrête\n"
                   "\n"
                   "%2"
                   "\n"
                   "Son : la SoundFont que nomme ARMILO_SOUNDFONT, sinon celle de Debian, lue au\n"
                   "premier son.\n"
                   "Le même calcul en texte : armilo-cli --help\n"))
        .arg(Description(),
             QString::fromStdString(armilo::guide::HelpSections([](const char* context,
                                                                   std::string_view text) {
                 return armilo::ui::Translated(context, std::string(text).c_str()).toStdString();
             })));
}
