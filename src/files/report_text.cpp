#include "files/report_text.h"

#include <algorithm>

namespace armilo {
namespace {

// The text format « @ »: a spreadsheet keeps the cell as typed. 1036 is French (France).
constexpr std::string_view kTextCell = " sdnum=\"1036;0;@\"";

// The ten cells of `row` (see ReportCells) handed to `cell` in order, without copying them.
template <typename Cell>
void ForEachCell(const ReportRow& row, Cell cell) {
    cell(std::string_view());
    for (const std::string& text : row) cell(std::string_view(text));
    for (std::size_t c = row.size() + 1; c < ReportColumns.size(); ++c) cell(std::string_view());
}

// The ten column captions handed to `cell` in order.
template <typename Cell>
void ForEachCaption(Cell cell) {
    for (const ReportColumn& column : ReportColumns) cell(column.caption);
}

void AppendCsvCell(std::string& text, std::string_view cell) {
    text += '"';
    for (const char c : cell) {
        if (c == '"') text += '"';
        text += c;
    }
    text += '"';
}

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

void AppendHtmlCell(std::string& text, std::string_view cell, std::string_view tag) {
    // An empty cell has nothing to misread, and a long table's copy is lighter without the mark.
    text.append("<").append(tag).append(cell.empty() ? std::string_view() : kTextCell).append(">");
    // HTML readers drop a cell's leading and trailing blanks, except inside <pre>.
    const bool keepBlanks = !cell.empty() && (IsBlank(cell.front()) || IsBlank(cell.back()));
    if (keepBlanks) text += "<pre>";
    AppendMarkupText(text, cell);
    if (keepBlanks) text += "</pre>";
    text.append("</").append(tag).append(">");
}

// One row of Gnumeric's cell region: a text cell (value type 60) for each cell with a text.
template <typename ForEach>
void AppendGnumericRow(std::string& text, ForEach forEach, std::size_t line) {
    std::size_t column = 0;
    const std::string row = std::to_string(line);
    forEach([&](std::string_view cell) {
        if (!cell.empty()) {
            text.append("<Cell Row=\"").append(row).append("\" Col=\"");
            text.append(std::to_string(column)).append("\" ValueType=\"60\">");
            AppendMarkupText(text, cell);
            text.append("</Cell>\n");
        }
        ++column;
    });
}

// One line of `format` into `text`: the cells `forEach` hands out; `header` for the captions;
// `line` its number in the table, the captions' line 0.
template <typename ForEach>
void AppendLine(std::string& text, ReportTextFormat format, ForEach forEach, bool header,
                std::size_t line = 0) {
    bool first = true;
    switch (format) {
        case ReportTextFormat::Tsv:
            forEach([&](std::string_view cell) {
                if (!first) text += '\t';
                first = false;
                text += cell;
            });
            text += '\n';
            return;
        case ReportTextFormat::Csv:
            forEach([&](std::string_view cell) {
                if (!first) text += ',';
                first = false;
                AppendCsvCell(text, cell);
            });
            text += "\r\n";
            return;
        case ReportTextFormat::Html:
            text += "<tr>";
            forEach(
                [&](std::string_view cell) { AppendHtmlCell(text, cell, header ? "th" : "td"); });
            text += "</tr>\n";
            return;
        case ReportTextFormat::Gnumeric:
            AppendGnumericRow(text, forEach, line);
            return;
    }
}

}  // namespace

std::vector<std::string> ReportCells(const ReportRow& row) {
    std::vector<std::string> cells;
    cells.reserve(std::max(ReportColumns.size(), row.size() + 1));
    // A row never holds more than nine sub-items; were one to, its cells are kept, not cut.
    ForEachCell(row, [&](std::string_view cell) { cells.emplace_back(cell); });
    return cells;
}

ReportRowSource RowsOf(std::span<const ReportRow> rows) {
    return {rows.size(), [rows](std::size_t index, ReportRow& row) { row = rows[index]; }};
}

void WriteReportText(ReportTextFormat format, const ReportRowSource& source, bool withHeader,
                     const TextSink& sink) {
    std::string text;
    const bool html = format == ReportTextFormat::Html;
    const bool gnumeric = format == ReportTextFormat::Gnumeric;
    if (html) {
        // The clipboard carries the fragment as bytes; the declaration says which.
        text +=
            "<meta charset=\"utf-8\">\n"
            "<style>td,th{mso-number-format:\"\\@\"} pre{display:inline;margin:0;font:inherit}"
            "</style>\n"
            "<table style=\"white-space:pre\">\n<thead>\n";
    }
    if (gnumeric) {
        // The region's size, and the text format « @ » on all of it so that an edited cell
        // stays text too; the captions in bold.
        const std::string columns = std::to_string(ReportColumns.size());
        const std::string rows = std::to_string(source.count + 1);
        const std::string lastColumn = std::to_string(ReportColumns.size() - 1);
        text.append(
                "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                "<gnm:ClipboardRange xmlns:gnm=\"http://www.gnumeric.org/v10.dtd\" "
                "xmlns=\"http://www.gnumeric.org/v10.dtd\" Cols=\"")
            .append(columns)
            .append("\" Rows=\"")
            .append(rows)
            .append("\" BaseCol=\"0\" BaseRow=\"0\">\n<Styles>\n")
            .append("<StyleRegion startCol=\"0\" startRow=\"0\" endCol=\"")
            .append(lastColumn)
            .append(
                "\" endRow=\"0\"><Style Format=\"@\"><Font Bold=\"1\"/></Style></StyleRegion>\n");
        if (source.count > 0)
            text.append("<StyleRegion startCol=\"0\" startRow=\"1\" endCol=\"")
                .append(lastColumn)
                .append("\" endRow=\"")
                .append(std::to_string(source.count))
                .append("\"><Style Format=\"@\"/></StyleRegion>\n");
        text += "</Styles>\n<Cells>\n";
    }
    if (html || gnumeric || withHeader)
        AppendLine(
            text, format, [](auto cell) { ForEachCaption(cell); }, true);
    if (html) text += "</thead>\n<tbody>\n";
    ReportRow row;
    for (std::size_t r = 0; r < source.count; ++r) {
        source.fill(r, row);
        AppendLine(
            text, format, [&row](auto cell) { ForEachCell(row, cell); }, false, r + 1);
        sink(text);
        text.clear();
    }
    if (html) text += "</tbody>\n</table>\n";
    if (gnumeric) text += "</Cells>\n</gnm:ClipboardRange>\n";
    if (!text.empty()) sink(text);
}

std::string ReportTsv(std::span<const ReportRow> rows, bool withHeader) {
    std::string text;
    WriteReportText(ReportTextFormat::Tsv, RowsOf(rows), withHeader,
                    [&](std::string_view part) { text += part; });
    return text;
}

std::string ReportCsv(std::span<const ReportRow> rows, bool withHeader) {
    std::string text;
    WriteReportText(ReportTextFormat::Csv, RowsOf(rows), withHeader,
                    [&](std::string_view part) { text += part; });
    return text;
}

std::string ReportHtml(std::span<const ReportRow> rows) {
    std::string text;
    WriteReportText(ReportTextFormat::Html, RowsOf(rows), true,
                    [&](std::string_view part) { text += part; });
    return text;
}

namespace {

// `cells` handed to `cell` in order.
template <typename Cells>
auto EachOf(const Cells& cells) {
    return [&cells](auto cell) {
        for (const std::string& text : cells) cell(std::string_view(text));
    };
}

}  // namespace

std::string CellsTsv(std::span<const std::string> header,
                     std::span<const std::vector<std::string>> rows) {
    std::string text;
    if (!header.empty()) AppendLine(text, ReportTextFormat::Tsv, EachOf(header), true);
    for (const auto& row : rows) AppendLine(text, ReportTextFormat::Tsv, EachOf(row), false);
    return text;
}

std::string CellsHtml(std::span<const std::string> header,
                      std::span<const std::vector<std::string>> rows) {
    // The same fragment as the report's, cells marked as text the same way.
    std::string text =
        "<meta charset=\"utf-8\">\n"
        "<style>td,th{mso-number-format:\"\\@\"}</style>\n"
        "<table style=\"white-space:pre\">\n<thead>\n";
    AppendLine(text, ReportTextFormat::Html, EachOf(header), true);
    text += "</thead>\n<tbody>\n";
    for (const auto& row : rows) AppendLine(text, ReportTextFormat::Html, EachOf(row), false);
    text += "</tbody>\n</table>\n";
    return text;
}

void AppendMarkupText(std::string& out, std::string_view text) {
    for (const char c : text) {
        switch (c) {
            case '&':
                out += "&amp;";
                break;
            case '<':
                out += "&lt;";
                break;
            case '>':
                out += "&gt;";
                break;
            case '"':
                out += "&quot;";
                break;
            case '\'':
                out += "&#39;";
                break;
            default:
                out += c;
        }
    }
}

}  // namespace armilo
