// A family as the summary boxes name it (« Mélode », « Médiane »), for the titles of the windows
// made beside the form; the form's stored captions keep their own spelling.
#pragma once

#include <QString>

#include "commands/summary.h"
#include "shared/utf8_text.h"

namespace armilo::ui {

// « Tonale » for family 1; empty outside 0..6.
inline QString FamilyTitle(int family) {
    if (family < 0 || family >= static_cast<int>(FamilyPrefixes.size())) return {};
    // The box's text before « n° ».
    return Text(FamilyPrefixes[static_cast<std::size_t>(family)]).section(QLatin1Char(' '), 0, 0);
}

}  // namespace armilo::ui
