#include "program/app_identity.h"

#include <QApplication>

#include "program/window_guide.h"
#include "shared/language.h"

namespace {

const QString kDisplayName = QStringLiteral("Armilo");
const QString kLicence = QStringLiteral(ARMILO_LICENCE);

QString Description() {
    return armilo::ui::Translated(
        "Identity", QT_TRANSLATE_NOOP("Identity",
                                      "Calculette gammique : épelle les gammes et leurs modes "
                                      "sur la tonique choisie."));
}

}  // namespace

void SetApplicationIdentity() {
    QApplication::setApplicationDisplayName(kDisplayName);
    QApplication::setApplicationVersion(ApplicationVersion());
    // The desktop entry's name: desktops match the window to its menu entry and icon by it.
    QGuiApplication::setDesktopFileName(QStringLiteral("org.armilo.Armilo"));
}

QString ApplicationVersion() { return QStringLiteral(ARMILO_VERSION); }

QString VersionText() { return QStringLiteral("armilo ") + ApplicationVersion() + '\n'; }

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

QString AboutText() {
    return armilo::ui::Translated(
               "Identity",
               QT_TRANSLATE_NOOP("Identity",
                                 "<h3>%1</h3><p>Version %2</p><p>%3</p><p>Licence : %4</p>"))
        .arg(kDisplayName, ApplicationVersion(), Description().toHtmlEscaped(),
             kLicence.toHtmlEscaped());
}
