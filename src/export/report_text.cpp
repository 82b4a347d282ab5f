#include "export/report_text.h"

#include <string_view>

namespace armilo {
namespace {

std::vector<std::string> HeaderCells() {
    std::vector<std::string> cells;
    for (const ReportColumn& column : ReportColumns) cells.emplace_back(column.caption);
    return cells;
}

template <typename Cell>
void AppendJoined(std::string& text, const std::vector<std::string>& cells, char separator,
                  Cell cell, std::string_view lineEnd) {
    for (std::size_t c = 0; c < cells.size(); ++c) {
        if (c > 0) text += separator;
        cell(text, cells[c]);
    }
    text += lineEnd;
}

void AppendTsvCell(std::string& text, const std::string& cell) { text += cell; }

void AppendCsvCell(std::string& text, const std::string& cell) {
    const bool quoted = cell.find_first_of(",\"\r\n") != std::string::npos ||
                        (!cell.empty() && (cell.front() == ' ' || cell.back() == ' '));
    if (!quoted) {
        text += cell;
        return;
    }
    text += '"';
    for (const char c : cell) {
        if (c == '"') text += '"';
        text += c;
    }
    text += '"';
}

void AppendHtmlText(std::string& text, std::string_view cell) {
    for (const char c : cell) {
        switch (c) {
            case '&':
                text += "&amp;";
                break;
            case '<':
                text += "&lt;";
                break;
            case '>':
                text += "&gt;";
                break;
            case '"':
                text += "&quot;";
                break;
            case '\'':
                text += "&#39;";
                break;
            default:
                text += c;
        }
    }
}

void AppendHtmlRow(std::string& text, const std::vector<std::string>& cells, std::string_view tag) {
    text += "<tr>";
    for (const std::string& cell : cells) {
        text.append("<").append(tag).append(">");
        AppendHtmlText(text, cell);
        text.append("</").append(tag).append(">");
    }
    text += "</tr>\n";
}

}  // namespace

std::vector<std::string> ReportCells(const ReportRow& row) {
    std::vector<std::string> cells{std::string()};
    cells.insert(cells.end(), row.begin(), row.end());
    // A row never holds more than nine sub-items; were one to, its cells are kept, not cut.
    if (cells.size() < ReportColumns.size()) cells.resize(ReportColumns.size());
    return cells;
}

std::string ReportTsv(std::span<const ReportRow> rows, bool withHeader) {
    std::string text;
    if (withHeader) AppendJoined(text, HeaderCells(), '\t', AppendTsvCell, "\n");
    for (const ReportRow& row : rows)
        AppendJoined(text, ReportCells(row), '\t', AppendTsvCell, "\n");
    return text;
}

std::string ReportCsv(std::span<const ReportRow> rows, bool withHeader) {
    std::string text;
    if (withHeader) AppendJoined(text, HeaderCells(), ',', AppendCsvCell, "\r\n");
    for (const ReportRow& row : rows)
        AppendJoined(text, ReportCells(row), ',', AppendCsvCell, "\r\n");
    return text;
}

std::string ReportHtml(std::span<const ReportRow> rows) {
    std::string text = "<table style=\"white-space:pre\">\n<thead>\n";
    AppendHtmlRow(text, HeaderCells(), "th");
    text += "</thead>\n<tbody>\n";
    for (const ReportRow& row : rows) AppendHtmlRow(text, ReportCells(row), "td");
    text += "</tbody>\n</table>\n";
    return text;
}

}  // namespace armilo
