// Why a family's « 5: diatonie » appended nothing, or rows without notes, for the user who
// expected them. The window words it by the button, armilo-cli in its note.
#pragma once

#include <optional>

#include "selection/calculator_state.h"

namespace armilo {

enum class EmptyTableReason {
    NoSummaryYet,     // no « 4: Afficher les gammes » before
    NoScaleOfFamily,  // no scale of the family was chosen at the last one
    // Rows with mode names but no notes or formulas: the summary they come from skipped the
    // family, whose scale was chosen after it.
    ScaleAfterSummary,
};

// Why no rows came: NoSummaryYet or NoScaleOfFamily, or nothing when the family has rows.
std::optional<EmptyTableReason> WhyNoRows(const CalculatorState& state, int family);

}  // namespace armilo
