#include "app_identity.h"

#include <QApplication>

namespace {

const QString kDisplayName = QStringLiteral("Armilo");
const QString kDescription = QStringLiteral(
    "Calculette gammique : épelle les gammes et leurs modes sur la tonique choisie.");
const QString kLicence = QStringLiteral(ARMILO_LICENCE);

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
    return QStringLiteral(
               "Usage : armilo [OPTION]\n"
               "%1\n"
               "Sans option, ouvre la fenêtre de la calculette.\n"
               "\n"
               "Options :\n"
               "  -h, --help     affiche cette aide et s'arrête\n"
               "      --version  affiche la version et s'arrête\n"
               "\n"
               "Dans la fenêtre :\n"
               "  F1                    légende de la notation (« Aide »)\n"
               "  Ctrl+F1               « À propos d'Armilo »\n"
               "  Ctrl+F                « Chercher une gamme… » : quelles gammes ont ces notes\n"
               "  Ctrl+Page suivante    feuille suivante\n"
               "  Ctrl+Page précédente  feuille précédente\n"
               "  Entrée, Espace        appuie sur le bouton qui a le focus\n"
               "  Ctrl+A, Ctrl+C        dans le tableau : tout sélectionner, copier\n"
               "  Maj+F10, Menu         menu du tableau : copier, enregistrer, effacer\n"
               "\n"
               "Le même calcul en texte : armilo-cli --help\n")
        .arg(kDescription);
}

QString AboutText() {
    return QStringLiteral("<h3>%1</h3><p>Version %2</p><p>%3</p><p>Licence : %4</p>")
        .arg(kDisplayName, ApplicationVersion(), kDescription.toHtmlEscaped(),
             kLicence.toHtmlEscaped());
}
