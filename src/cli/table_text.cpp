#include "table_text.h"

#include <algorithm>
#include <vector>

#include "commands/mode_table.h"
#include "common/texts.h"
#include "files/report_text.h"

namespace armilo::cli {
namespace {

constexpr std::string_view kGap = "  ";
// The cells of a row's sub-items come after the list's empty first cell.
constexpr std::size_t kFirstDegreeCell = kFirstDegreeItem + 1;
// A degree's note or formula: up to two sign characters, then its letter or number.
constexpr std::size_t kDegreeWidth = 3;

// Cells padded to their header's width; every cell the table can hold fits, and one that
// did not would only push the rest of its line to the right. Degrees are right-aligned in
// their widest text, so that letters and numbers stay in one column whatever their signs.
std::string Aligned(const std::vector<std::string_view>& cells, bool header) {
    std::string line;
    for (std::size_t c = 0; c < cells.size(); ++c) {
        if (c > 0) line += kGap;
        if (!header && c >= kFirstDegreeCell && !cells[c].empty()) {
            const std::size_t used = CharacterCount(cells[c]);
            if (used < kDegreeWidth) line.append(kDegreeWidth - used, ' ');
            line += cells[c];
            if (c < ReportColumns.size()) {
                const std::size_t width = CharacterCount(ReportColumns[c].caption);
                const std::size_t taken = std::max(used, kDegreeWidth);
                if (taken < width) line.append(width - taken, ' ');
            }
            continue;
        }
        line += cells[c];
        if (c < ReportColumns.size()) {
            const std::size_t width = CharacterCount(ReportColumns[c].caption);
            const std::size_t used = CharacterCount(cells[c]);
            if (used < width) line.append(width - used, ' ');
        }
    }
    line.erase(line.find_last_not_of(' ') + 1);
    return line;
}

}  // namespace

std::string AlignedHeader() {
    std::vector<std::string_view> cells;
    for (const ReportColumn& column : ReportColumns) cells.push_back(column.caption);
    return Aligned(cells, true);
}

std::string AlignedLine(const ReportRow& row) {
    const std::vector<std::string> texts = ReportCells(row);
    return Aligned(std::vector<std::string_view>(texts.begin(), texts.end()), false);
}

std::string AlignedLines(const std::vector<std::vector<std::string>>& lines) {
    std::vector<std::size_t> widths;
    for (const auto& line : lines) {
        if (widths.size() < line.size()) widths.resize(line.size());
        for (std::size_t c = 0; c < line.size(); ++c) {
            widths[c] = std::max(widths[c], CharacterCount(line[c]));
        }
    }
    std::string text;
    for (const auto& line : lines) {
        std::string padded;
        for (std::size_t c = 0; c < line.size(); ++c) {
            if (c > 0) padded += kGap;
            padded += line[c];
            padded.append(widths[c] - CharacterCount(line[c]), ' ');
        }
        padded.erase(padded.find_last_not_of(' ') + 1);
        text += padded + '\n';
    }
    return text;
}

std::string CaptionedRows(const std::vector<std::string>& captions,
                          std::vector<std::vector<std::string>> rows, bool tsv, bool header,
                          bool& headerShown) {
    const bool withHeader = header && !headerShown;
    headerShown = true;
    if (tsv) return CellsTsv(withHeader ? captions : std::vector<std::string>(), rows);
    rows.insert(rows.begin(), captions);
    return AlignedLines(rows);
}

}  // namespace armilo::cli
