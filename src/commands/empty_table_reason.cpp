#include "commands/empty_table_reason.h"

#include "notation/notation.h"

namespace armilo {

std::optional<EmptyTableReason> WhyNoRows(const CalculatorState& state, int family) {
    // The summary fills the spelled notes of every family; before it there are none.
    if (state.SpelledNotes.empty()) return EmptyTableReason::NoSummaryYet;
    if (family < 0 || family >= static_cast<int>(state.StepPatterns.size())) return std::nullopt;
    if (state.StepPatterns[static_cast<std::size_t>(family)] == NoneMarker)
        return EmptyTableReason::NoScaleOfFamily;
    return std::nullopt;
}

}  // namespace armilo
