// Report rows as text for other programs: tab-separated, CSV and an HTML table. One formatter
// for the CLI's --tsv and for the window's copy and save, so every face writes the same cells.
#pragma once

#include <span>
#include <string>
#include <vector>

#include "spelling/mode_table.h"

namespace armilo {

// The ten cells of a report row as the list shows them: the empty first cell, then the
// row's sub-items, padded with empty cells to ten (the closing row too).
std::vector<std::string> ReportCells(const ReportRow& row);

// Tab-separated cells, one line per row, every line ending in '\n'; with a header, the ten
// column captions (ReportColumns) come first as one more line of the same form.
std::string ReportTsv(std::span<const ReportRow> rows, bool withHeader);

// RFC 4180: comma-separated, a cell quoted (with doubled quotes) when it holds a comma, a
// quote, CR or LF, or starts or ends with a blank (spreadsheets trim unquoted blanks, and " C"
// must stay " C"); CRLF line ends; UTF-8; header line first when asked.
std::string ReportCsv(std::span<const ReportRow> rows, bool withHeader);

// A <table> with a header row (<thead><tr><th>..) and one <tr> of ten <td> per row; cell
// texts HTML-escaped; blanks kept visible by white-space:pre on the table.
std::string ReportHtml(std::span<const ReportRow> rows);

}  // namespace armilo
