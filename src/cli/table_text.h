// Mode-table rows aligned under the column headers, for a reader at a terminal.
#pragma once

#include <string>
#include <string_view>

#include "spelling/mode_table.h"

namespace armilo::cli {

// Characters in a UTF-8 text ("modegré" is 7).
std::size_t CharacterCount(std::string_view utf8);

// The ten column headers, and a row's cells padded to the same widths; no trailing blanks.
std::string AlignedHeader();
std::string AlignedLine(const ReportRow& row);

}  // namespace armilo::cli
