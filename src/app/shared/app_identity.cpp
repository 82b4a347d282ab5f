#include "shared/app_identity.h"

#include <QApplication>

#include "shared/language.h"

namespace {

const QString kDisplayName = QStringLiteral("Armilo");
const QString kLicence = QStringLiteral(ARMILO_LICENCE);

}  // namespace

QString Description() {
    return armilo::ui::Translated(
        "Identity", QT_TRANSLATE_NOOP("Identity",
                                      "Calculette gammique : épelle les gammes et leurs modes "
                                      "sur la tonique choisie."));
}

void SetApplicationIdentity() {
    QApplication::setApplicationDisplayName(kDisplayName);
    QApplication::setApplicationVersion(ApplicationVersion());
    // The desktop entry's name: desktops match the window to its menu entry and icon by it.
    QGuiApplication::setDesktopFileName(QStringLiteral("org.armilo.Armilo"));
}

QString ApplicationVersion() { return QStringLiteral(ARMILO_VERSION); }

QString VersionText() { return QStringLiteral("armilo ") + ApplicationVersion() + '\n'; }

QString AboutText() {
    return armilo::ui::Translated(
               "Identity",
               QT_TRANSLATE_NOOP("Identity",
                                 "<h3>%1</h3><p>Version %2</p><p>%3</p><p>Licence : %4</p>"))
        .arg(kDisplayName, ApplicationVersion(), Description().toHtmlEscaped(),
             kLicence.toHtmlEscaped());
}
