// The command behind each "5: diatonie" button: the seven modes of one family's scale as rows
// for the report list, built from what the last summary left in the state.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "notation/notation.h"
#include "selection/calculator_state.h"

namespace armilo {

struct ReportColumn {
    std::string_view caption;
};

// The report list's ten columns, as every face captions them; rows never fill the first one.
// How wide the window draws them is the window's own business (its layout table).
inline constexpr std::array<ReportColumn, 10> ReportColumns = {{{"8^)"},
                                                                {"modegré"},
                                                                {"formode"},
                                                                {"modI"},
                                                                {"modII"},
                                                                {"modIII"},
                                                                {"modIV"},
                                                                {"modV"},
                                                                {"modVI"},
                                                                {"modVII"}}};

// One appended row: its sub-items, which fill the columns from the second on. The first cell
// of every row stays empty.
using ReportRow = std::vector<std::string>;

inline constexpr int kRowsPerBlock = 15;  // seven pairs and the closing row

// Where degree 1's note or formula text stands in a row's sub-items (the cells from the second
// column on), after the mode's caption and its formode text; degree 7's is at 8.
inline constexpr std::size_t kFirstDegreeItem = 2;

// One mode of a block as data: the row pair a "5: diatonie" button appends for it.
struct SpelledMode {
    int number = 0;       // the mode, 1..7
    std::string name;     // its caption in the mode group ("III")
    std::string formode;  // "-7"
    // False when the last summary skipped the family (no scale of it was chosen then): the rows
    // show empty note and formula cells, and notes and formulaSigns mean nothing.
    bool spelled = false;
    std::array<SpelledNote, 7> notes{};  // degree 1 .. 7, going up from the mode's first note
    std::array<int, 7> formulaSigns{};   // each degree's signs against the major scale

    Texts7 noteTexts() const;     // " D", "-E", ...; empty texts when not spelled
    Texts7 formulaTexts() const;  // " 1", "-2", ...; empty texts when not spelled
    bool operator==(const SpelledMode&) const = default;
};

// The seven formode texts of a scale label; text n belongs to mode n. Throws ConversionError
// when a degree character that must be converted is not a digit.
std::array<std::string, 7> FormodeTexts(std::string_view label);

// The rows a click on the button of `family` (0..6) appends: none, or kRowsPerBlock. Throws
// ConversionError before anything changes in the rows; on a throw the state keeps ChosenMode and
// has FamilyCursor at the family. Before any summary has run it returns no rows and changes
// nothing.
std::vector<ReportRow> ShowModeTable(CalculatorState& state, int family);

// The same click as data: the seven modes in the order their rows come, or none. Changes the
// state and throws exactly as ShowModeTable does.
std::vector<SpelledMode> ShowModes(CalculatorState& state, int family);

// The rows of a block of modes: each mode's two rows, then the closing row; none for no modes.
std::vector<ReportRow> ModeRows(const std::vector<SpelledMode>& modes);

// « tonale 02 -2.. sur D »: a block's family, scale label and tonic letter, as one line; what
// names a block in a score and in armilo-cli.
std::string BlockHeading(std::string_view family, std::string_view label, std::string_view tonic);

}  // namespace armilo
