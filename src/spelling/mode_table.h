// The command behind each "5: diatonie" button: the seven modes of one family's scale as rows
// for the report list, built from what the last summary left in the state.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "selection/calculator_state.h"

namespace armilo {

struct ReportColumn {
    std::string_view caption;
    int width;  // pixels at 96 dpi
};

// The report list's ten columns. Rows never fill the first one.
inline constexpr std::array<ReportColumn, 10> ReportColumns = {{{"8^)", 30},
                                                                {"modegré", 55},
                                                                {"formode", 55},
                                                                {"modI", 45},
                                                                {"modII", 45},
                                                                {"modIII", 45},
                                                                {"modIV", 45},
                                                                {"modV", 45},
                                                                {"modVI", 45},
                                                                {"modVII", 45}}};

// One appended row: its sub-items, which fill the columns from the second on. The first cell
// of every row stays empty.
using ReportRow = std::vector<std::string>;

inline constexpr int kRowsPerBlock = 15;  // seven pairs and the closing row

// The seven formode texts of a scale label; text n belongs to mode n. Throws ConversionError
// when a degree character that must be converted is not a digit.
std::array<std::string, 7> FormodeTexts(std::string_view label);

// The rows a click on the button of `family` (0..6) appends: none, or kRowsPerBlock. Throws
// ConversionError before anything changes in the rows; on a throw the state keeps ChosenMode and
// has FamilyCursor at the family. Before any summary has run it returns no rows and changes
// nothing.
std::vector<ReportRow> ShowModeTable(CalculatorState& state, int family);

}  // namespace armilo
