#include "commands/empty_table_reason.h"

#include "notation/notation.h"

namespace armilo {

std::string_view EmptyTableReason(const CalculatorState& state, int family) {
    // The summary fills the spelled notes of every family; before it there are none.
    if (state.SpelledNotes.empty()) return kNoSummaryYet;
    if (family < 0 || family >= static_cast<int>(state.StepPatterns.size())) return {};
    if (state.StepPatterns[static_cast<std::size_t>(family)] == NoneMarker) return kNoScaleOfFamily;
    return {};
}

}  // namespace armilo
