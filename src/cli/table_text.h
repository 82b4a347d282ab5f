// Mode-table rows as text: exact cells joined by tabs, or aligned under the column headers.
#pragma once

#include <string>
#include <string_view>

#include "spelling/mode_table.h"

namespace armilo::cli {

// Characters in a UTF-8 text ("modegré" is 7).
std::size_t CharacterCount(std::string_view utf8);

// The empty first cell, then every sub-item, joined by one tab.
std::string TsvLine(const ReportRow& row);

// The ten column headers, and a row's cells padded to the same widths; no trailing blanks.
std::string AlignedHeader();
std::string AlignedLine(const ReportRow& row);

}  // namespace armilo::cli
