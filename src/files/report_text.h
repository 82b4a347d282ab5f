// Report rows as text for other programs: tab-separated, CSV and an HTML table. One formatter
// for the CLI's --tsv and for the window's copy and save, so every face writes the same cells.
// A spreadsheet guesses a type for every cell it reads; these forms keep it from turning « +4 »
// into the number 4 or « -E » into a column split wherever the format lets them say so.
#pragma once

#include <cstddef>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "commands/mode_table.h"

namespace armilo {

// The ten cells of a report row as the list shows them: the empty first cell, then the
// row's sub-items, padded with empty cells to ten (the closing row too).
std::vector<std::string> ReportCells(const ReportRow& row);

// A table handed out one row at a time, so that a writer holds one row, never the table.
struct ReportRowSource {
    std::size_t count = 0;
    // Sets `row` to the sub-items of row `index` (0 <= index < count).
    std::function<void(std::size_t index, ReportRow& row)> fill;
};

// Rows already in memory as a source.
ReportRowSource RowsOf(std::span<const ReportRow> rows);

// Gnumeric: the cell region Gnumeric puts on the clipboard and reads from it before any other
// form (MIME type application/x-gnumeric), with every cell a text cell; its HTML reader takes
// each cell as if typed, so « -E » becomes a formula and « +2 » a number.
enum class ReportTextFormat { Tsv, Csv, Html, Gnumeric };

// Where text goes, a row (or less) at a time.
using TextSink = std::function<void(std::string_view)>;

// The rows of `source` in `format`, handed to `sink` row by row. TSV and CSV put the column
// captions first when `withHeader`; HTML and Gnumeric's cells always have their header row.
void WriteReportText(ReportTextFormat format, const ReportRowSource& source, bool withHeader,
                     const TextSink& sink);

// Tab-separated cells, one line per row, every line ending in '\n'; with a header, the ten
// column captions (ReportColumns) come first as one more line of the same form.
std::string ReportTsv(std::span<const ReportRow> rows, bool withHeader);

// RFC 4180 with every field quoted (doubled quotes inside): a spreadsheet splits an unquoted
// line at characters of its own choosing and trims unquoted blanks. CRLF line ends; UTF-8;
// header line first when asked.
std::string ReportCsv(std::span<const ReportRow> rows, bool withHeader);

// An HTML fragment declaring UTF-8, then a <table> with a header row (<thead><tr><th>..) and one
// <tr> of ten <td> per row. Every cell with a text is marked as text: sdnum with the text format «
// @ » and the mso-number-format rule, the two marks spreadsheets read from pasted HTML. Texts are
// escaped; blanks stay visible through white-space:pre on the table, and a cell that starts or
// ends with a blank holds it in a <pre> (made inline by the fragment's style rule), the one
// form a spreadsheet does not trim.
std::string ReportHtml(std::span<const ReportRow> rows);

// Lists other than the report (a mode's chords): rows of cells as TSV lines, with `header`
// first unless it is empty, and as the same HTML table under `header`.
std::string CellsTsv(std::span<const std::string> header,
                     std::span<const std::vector<std::string>> rows);
std::string CellsHtml(std::span<const std::string> header,
                      std::span<const std::vector<std::string>> rows);

// `text` with the five characters markup reserves (& < > " ') written as entities, for HTML
// and XML alike.
void AppendMarkupText(std::string& out, std::string_view text);

}  // namespace armilo
