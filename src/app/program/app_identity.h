// What the program says about itself: its display name (the title of the error box and of every
// window of the program), its version from the build, and the texts of `armilo --help`,
// `armilo --version` and the About box.
#pragma once

#include <QString>

// Sets the application's display name and version; call once the QApplication exists.
void SetApplicationIdentity();

QString ApplicationVersion();
// `armilo --version`: the program and its version, one line.
QString VersionText();
// `armilo --help`: usage, what the program is, its options and its keys.
QString HelpText();
// The About box's text, as rich text: name, version, description, licence.
QString AboutText();
