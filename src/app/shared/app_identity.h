// What the program says about itself: its display name (the title of the error box and of every
// window of the program), its version from the build, its description, and the texts of
// `armilo --version` and the About box (`armilo --help` is program/help_text.h).
#pragma once

#include <QString>

// Sets the application's display name and version; call once the QApplication exists.
void SetApplicationIdentity();

QString ApplicationVersion();
// `armilo --version`: the program and its version, one line.
QString VersionText();
// What the program is, one sentence.
QString Description();
// The About box's text, as rich text: name, version, description, licence.
QString AboutText();
