// Mode-table rows aligned under the column headers, for a reader at a terminal.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "commands/mode_table.h"

namespace armilo::cli {

// The ten column headers, and a row's cells padded to the same widths; no trailing blanks.
std::string AlignedHeader();
std::string AlignedLine(const ReportRow& row);

// Lines of cells, each cell padded to the widest of its column, two blanks between columns; one
// '\n' after each line and no trailing blanks.
std::string AlignedLines(const std::vector<std::vector<std::string>>& lines);

// Rows of a block that replaces a --table's lines (--chords, --names, --fretboard): with `tsv`
// tab-separated, the captions first when `header` asks and no block wrote them yet; else
// aligned under the captions. `headerShown` remembers it for the next block.
std::string CaptionedRows(const std::vector<std::string>& captions,
                          std::vector<std::vector<std::string>> rows, bool tsv, bool header,
                          bool& headerShown);

}  // namespace armilo::cli
