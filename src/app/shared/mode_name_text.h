// How the window names a mode: in the language this run speaks, its first common name or else
// its systematic one, and one line for tooltips and screen readers.
#pragma once

#include <QString>
#include <array>

#include "notation/mode_names.h"
#include "notation/notation.h"

namespace armilo::ui {

// The language of the mode names the window shows: the one the window speaks (RunningLanguage).
NameLanguage ShownNameLanguage();

// « mineur harmonique »; empty when the seven notes make no mode.
QString ModeName(const std::array<SpelledNote, 7>& notes);

// « mineur harmonique (éolien ♮7), 7-32 »: the name, the others in parentheses, the Forte
// number; empty when the seven notes make no mode.
QString ModeNameLine(const std::array<SpelledNote, 7>& notes);

}  // namespace armilo::ui
