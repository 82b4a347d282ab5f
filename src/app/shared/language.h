// The window's language: the system's, or the one chosen in the legend window, kept between
// runs. French is the source language of every text; English comes from the catalogue
// armilo_en.qm built from translations/armilo_en.ts.
#pragma once

#include <QString>

#include "common/language.h"

class QCoreApplication;

namespace armilo::ui {

enum class LanguageChoice { kSystem, kFrench, kEnglish };

LanguageChoice StoredLanguageChoice();
void StoreLanguageChoice(LanguageChoice choice);

// The language the window speaks with this choice.
Language LanguageOf(LanguageChoice choice);

// Installs the catalogues of `language` into `app`: Armilo's English one, or Qt's French one
// for the toolkit's own texts. False when a catalogue is missing.
bool InstallTranslations(QCoreApplication& app, Language language);

// The language this run was started in (after InstallTranslations).
Language RunningLanguage();

// `source` (marked with QT_TRANSLATE_NOOP for lupdate) in the system's or chosen language, also
// before the toolkit starts or when it could not: `armilo --help`, a display that cannot be
// opened. Once InstallTranslations has run, the same as QCoreApplication::translate.
QString Translated(const char* context, const char* source);

}  // namespace armilo::ui
