// Why a family's « 5: diatonie » appended nothing, or rows without notes, in words for the user
// who expected them. The window shows it by the button, armilo-cli in its note.
#pragma once

#include <string_view>

#include "selection/calculator_state.h"

namespace armilo {

inline constexpr std::string_view kNoSummaryYet =
    "aucun « 4: Afficher les gammes » n'a eu lieu avant";
inline constexpr std::string_view kNoScaleOfFamily =
    "aucune gamme de cette famille n'était choisie au dernier « 4: Afficher les gammes »";

// Why the rows it appended have mode names but no notes or formulas: the summary they come from
// skipped the family, whose scale was chosen after it.
inline constexpr std::string_view kScaleAfterSummary =
    "la gamme de cette famille a été choisie après le dernier « 4: Afficher les gammes »";

// kNoSummaryYet, kNoScaleOfFamily, or empty when the family has rows to show.
std::string_view EmptyTableReason(const CalculatorState& state, int family);

}  // namespace armilo
