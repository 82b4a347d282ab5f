// The toolkit's own texts (edit menus, message box buttons) in French, as the rest of the window.
#pragma once

class QCoreApplication;

// Loads Qt's French catalogue from Qt's translations folder into `app`; false when missing.
bool InstallFrenchTranslations(QCoreApplication& app);
