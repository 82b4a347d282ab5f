// Report rows as TSV, CSV, HTML and Gnumeric's cells: cell counts, quoting, escaping and text
// marks on small rows.
#include "files/report_text.h"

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
    // More sub-items than columns: every one is kept, none cut.
    const ReportRow wide = {"1", "2", "3", "4", "5", "6", "7", "8", "9", "10"};
    const std::vector<std::string> cells = armilo::ReportCells(wide);
    ASSERT_EQ(cells.size(), 11u);
    EXPECT_EQ(cells.back(), "10");
    EXPECT_EQ(armilo::ReportTsv(std::vector<ReportRow>{wide}, false),
              "\t1\t2\t3\t4\t5\t6\t7\t8\t9\t10\n");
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

TEST(ReportCsv, QuotesEveryFieldAndEndsLinesInCrLf) {
    const std::vector<ReportRow> rows = {
        kRows[0],
        {"a,b", "say \"hi\"", "two\nlines", "cr\r", "x ", "-3", "+4", "né"},
    };
    EXPECT_EQ(armilo::ReportCsv(rows, true),
              "\"8^)\",\"modegré\",\"formode\",\"modI\",\"modII\",\"modIII\",\"modIV\",\"modV\","
              "\"modVI\",\"modVII\"\r\n"
              "\"\",\"I\",\".00.\",\" C\",\" D\",\" E\",\" F\",\" G\",\" A\",\" B\"\r\n"
              "\"\",\"a,b\",\"say \"\"hi\"\"\",\"two\nlines\",\"cr\r\",\"x "
              "\",\"-3\",\"+4\",\"né\",\"\"\r\n");
    EXPECT_EQ(armilo::ReportCsv(std::span(kRows).last(1), false),
              "\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\"\r\n");
}

TEST(ReportHtml, MarksEveryCellAsTextEscapesItAndKeepsItsBlanks) {
    const std::vector<ReportRow> rows = {{"<I>", "a&b", " \"C\" 'D'", "+4", "E "}};
    const std::string td = "<td sdnum=\"1036;0;@\">";
    const std::string pre = "<pre>";
    std::string header = "<tr>";
    for (const char* caption : {"8^)", "modegré", "formode", "modI", "modII", "modIII", "modIV",
                                "modV", "modVI", "modVII"})
        header += std::string("<th sdnum=\"1036;0;@\">") + caption + "</th>";
    EXPECT_EQ(armilo::ReportHtml(rows),
              "<meta charset=\"utf-8\">\n"
              "<style>td,th{mso-number-format:\"\\@\"} pre{display:inline;margin:0;font:inherit}"
              "</style>\n"
              "<table style=\"white-space:pre\">\n<thead>\n" +
                  header + "</tr>\n</thead>\n<tbody>\n<tr><td></td>" + td + "&lt;I&gt;</td>" + td +
                  "a&amp;b</td>" + td + pre + " &quot;C&quot; &#39;D&#39;</pre></td>" + td +
                  "+4</td>" + td + pre +
                  "E </pre></td><td></td><td></td><td></td><td></td></tr>\n</tbody>\n</table>\n");
}

// Gnumeric's cell region: only the cells with a text, each a text cell (60) at its row and
// column, escaped, blanks kept; the region's size and the text format over all of it.
TEST(ReportGnumeric, EveryTextIsATextCellAtItsPlace) {
    const std::vector<ReportRow> rows = {{"-E", "a<b&'", " D"}, {""}, {"", "", "+2"}};
    std::string whole;
    armilo::WriteReportText(armilo::ReportTextFormat::Gnumeric, armilo::RowsOf(rows), true,
                            [&](std::string_view part) { whole += part; });
    std::string captions;
    int column = 0;
    for (const char* caption : {"8^)", "modegré", "formode", "modI", "modII", "modIII", "modIV",
                                "modV", "modVI", "modVII"})
        captions += "<Cell Row=\"0\" Col=\"" + std::to_string(column++) + "\" ValueType=\"60\">" +
                    caption + "</Cell>\n";
    EXPECT_EQ(whole,
              "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
              "<gnm:ClipboardRange xmlns:gnm=\"http://www.gnumeric.org/v10.dtd\" "
              "xmlns=\"http://www.gnumeric.org/v10.dtd\" Cols=\"10\" Rows=\"4\" BaseCol=\"0\" "
              "BaseRow=\"0\">\n<Styles>\n"
              "<StyleRegion startCol=\"0\" startRow=\"0\" endCol=\"9\" endRow=\"0\"><Style "
              "Format=\"@\"><Font Bold=\"1\"/></Style></StyleRegion>\n"
              "<StyleRegion startCol=\"0\" startRow=\"1\" endCol=\"9\" endRow=\"3\"><Style "
              "Format=\"@\"/></StyleRegion>\n</Styles>\n<Cells>\n" +
                  captions +
                  "<Cell Row=\"1\" Col=\"1\" ValueType=\"60\">-E</Cell>\n"
                  "<Cell Row=\"1\" Col=\"2\" ValueType=\"60\">a&lt;b&amp;&#39;</Cell>\n"
                  "<Cell Row=\"1\" Col=\"3\" ValueType=\"60\"> D</Cell>\n"
                  "<Cell Row=\"3\" Col=\"3\" ValueType=\"60\">+2</Cell>\n"
                  "</Cells>\n</gnm:ClipboardRange>\n");
}

// A source hands the writer one row at a time; what it writes is the same text, row by row.
TEST(WriteReportText, StreamsTheSameTextRowByRow) {
    for (const auto format : {armilo::ReportTextFormat::Tsv, armilo::ReportTextFormat::Csv,
                              armilo::ReportTextFormat::Html}) {
        std::vector<std::string> parts;
        std::size_t asked = 0;
        const armilo::ReportRowSource source{kRows.size(), [&](std::size_t index, ReportRow& row) {
                                                 EXPECT_EQ(index, asked++);
                                                 row = kRows[index];
                                             }};
        armilo::WriteReportText(format, source, true,
                                [&](std::string_view part) { parts.emplace_back(part); });
        std::string whole;
        for (const std::string& part : parts) whole += part;
        const std::string expected =
            format == armilo::ReportTextFormat::Tsv   ? armilo::ReportTsv(kRows, true)
            : format == armilo::ReportTextFormat::Csv ? armilo::ReportCsv(kRows, true)
                                                      : armilo::ReportHtml(kRows);
        EXPECT_EQ(whole, expected);
        EXPECT_EQ(asked, kRows.size());
        EXPECT_GE(parts.size(), kRows.size());  // never the whole table in one piece
    }
}

}  // namespace
