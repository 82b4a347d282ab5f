// Report rows as TSV, CSV and HTML: cell counts, quoting and escaping on small rows.
#include "export/report_text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using armilo::ReportRow;

// A degree row, a pair's first row and the closing row, as the mode table appends them.
const std::vector<ReportRow> kRows = {
    {"I", ".00.", " C", " D", " E", " F", " G", " A", " B"},
    {"", "", " 1", " 2", "-3", " 4", " 5", "+6", "o7"},
    {""},
};

TEST(ReportCells, EveryRowHasTenCellsAndAnEmptyFirstOne) {
    for (const ReportRow& row : kRows) {
        const std::vector<std::string> cells = armilo::ReportCells(row);
        ASSERT_EQ(cells.size(), 10u);
        EXPECT_EQ(cells[0], "");
        for (std::size_t i = 0; i < row.size(); ++i) EXPECT_EQ(cells[i + 1], row[i]);
        for (std::size_t i = row.size() + 1; i < cells.size(); ++i) EXPECT_EQ(cells[i], "");
    }
    EXPECT_EQ(armilo::ReportCells({}), std::vector<std::string>(10));
}

TEST(ReportTsv, TenCellsALineAndTheCaptionsFirstWhenAsked) {
    const std::string body =
        "\tI\t.00.\t C\t D\t E\t F\t G\t A\t B\n"
        "\t\t\t 1\t 2\t-3\t 4\t 5\t+6\to7\n"
        "\t\t\t\t\t\t\t\t\t\n";
    EXPECT_EQ(armilo::ReportTsv(kRows, false), body);
    EXPECT_EQ(armilo::ReportTsv(kRows, true),
              "8^)\tmodegré\tformode\tmodI\tmodII\tmodIII\tmodIV\tmodV\tmodVI\tmodVII\n" + body);
    EXPECT_EQ(armilo::ReportTsv({}, false), "");
}

TEST(ReportCsv, QuotesOnlyTheCellsThatNeedItAndEndsLinesInCrLf) {
    const std::vector<ReportRow> rows = {
        kRows[0],
        {"a,b", "say \"hi\"", "two\nlines", "cr\r", "x ", "-3", "né"},
    };
    EXPECT_EQ(armilo::ReportCsv(rows, true),
              "8^),modegré,formode,modI,modII,modIII,modIV,modV,modVI,modVII\r\n"
              ",I,.00.,\" C\",\" D\",\" E\",\" F\",\" G\",\" A\",\" B\"\r\n"
              ",\"a,b\",\"say \"\"hi\"\"\",\"two\nlines\",\"cr\r\",\"x \",-3,né,,\r\n");
    EXPECT_EQ(armilo::ReportCsv(std::span(kRows).last(1), false), ",,,,,,,,,\r\n");
}

TEST(ReportHtml, EscapesCellsAndKeepsBlanks) {
    const std::vector<ReportRow> rows = {{"<I>", "a&b", " \"C\" 'D'"}};
    EXPECT_EQ(armilo::ReportHtml(rows),
              "<table style=\"white-space:pre\">\n<thead>\n"
              "<tr><th>8^)</th><th>modegré</th><th>formode</th><th>modI</th><th>modII</th>"
              "<th>modIII</th><th>modIV</th><th>modV</th><th>modVI</th><th>modVII</th></tr>\n"
              "</thead>\n<tbody>\n"
              "<tr><td></td><td>&lt;I&gt;</td><td>a&amp;b</td>"
              "<td> &quot;C&quot; &#39;D&#39;</td><td></td><td></td><td></td><td></td><td></td>"
              "<td></td></tr>\n"
              "</tbody>\n</table>\n");
}

}  // namespace
