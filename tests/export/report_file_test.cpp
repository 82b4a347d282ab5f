// Saving the report table: the form chosen by the name, the rows as written, a workbook that
// spills onto a second sheet, and a target that cannot be written.
#include "files/report_file.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "write_targets.h"

namespace {

using armilo::ReportFileKind;
using armilo::ReportRow;

struct Folder {
    Folder() {
        path = std::filesystem::temp_directory_path() /
               ("report_file_test." + std::to_string(::getpid()));
        std::filesystem::create_directories(path);
    }
    ~Folder() { std::filesystem::remove_all(path); }
    std::string file(const std::string& name) const { return (path / name).string(); }
    std::filesystem::path path;
};

std::string Contents(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

const std::vector<ReportRow> kRows = {
    {"IV", "-6", "-E", " F", " G", " A", "-B", "-C", " D"},
    {"", "", " 1", " 2", " 3", "+4", " 5", "-6", " 7"},
};

TEST(ReportFileKindOf, BySuffixCaseAsideAndCsvOtherwise) {
    const std::vector<std::pair<std::string, ReportFileKind>> cases = {
        {"modes.csv", ReportFileKind::Csv},
        {"modes.tsv", ReportFileKind::Tsv},
        {"MODES.TSV", ReportFileKind::Tsv},
        {"modes.tab", ReportFileKind::Tsv},
        {"modes.xlsx", ReportFileKind::Xlsx},
        {"modes.XLSX", ReportFileKind::Xlsx},
        {"modes", ReportFileKind::Csv},
        {"modes.txt", ReportFileKind::Csv},
        {"dossier.tsv/modes", ReportFileKind::Csv},
    };
    for (const auto& [name, kind] : cases) EXPECT_EQ(armilo::ReportFileKindOf(name), kind) << name;
}

TEST(SaveReport, WritesTheCaptionsThenEveryRowInTheChosenForm) {
    Folder folder;
    for (const auto kind : {ReportFileKind::Csv, ReportFileKind::Tsv}) {
        const std::string path = folder.file("modes");
        ASSERT_EQ(armilo::SaveReport(path, kind, armilo::RowsOf(kRows)), std::nullopt);
        EXPECT_EQ(Contents(path), kind == ReportFileKind::Csv ? armilo::ReportCsv(kRows, true)
                                                              : armilo::ReportTsv(kRows, true));
    }
    const std::string book = folder.file("modes.xlsx");
    ASSERT_EQ(armilo::SaveReport(book, ReportFileKind::Xlsx, armilo::RowsOf(kRows)), std::nullopt);
    const std::string bytes = Contents(book);
    EXPECT_EQ(bytes.substr(0, 2), "PK");
    EXPECT_NE(bytes.find("xl/worksheets/sheet1.xml"), std::string::npos);
    EXPECT_EQ(bytes.find("xl/worksheets/sheet2.xml"), std::string::npos);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path), {}), 2);
}

// One row more than a sheet holds: nothing is cut, the last row starts the second sheet.
TEST(SaveReport, AWorkbookGoesOnToASecondSheetWhenTheFirstIsFull) {
    Folder folder;
    const std::string path = folder.file("long.xlsx");
    const armilo::ReportRowSource source{
        armilo::kRowsPerSheet + 1, [](std::size_t index, ReportRow& row) {
            row.assign(1, index == armilo::kRowsPerSheet ? "last" : "");
        }};
    ASSERT_EQ(armilo::SaveReport(path, ReportFileKind::Xlsx, source), std::nullopt);
    const std::string bytes = Contents(path);
    EXPECT_NE(bytes.find("xl/worksheets/sheet2.xml"), std::string::npos);
}

TEST(SaveReport, ATargetThatCannotBeWrittenGivesTheReasonAndLeavesNoFile) {
    Folder folder;
    std::filesystem::create_directory(folder.path / "sub.xlsx");
    for (const auto kind : {ReportFileKind::Csv, ReportFileKind::Xlsx}) {
        const auto error = armilo::SaveReport(folder.file("sub.xlsx"), kind, armilo::RowsOf(kRows));
        ASSERT_TRUE(error.has_value());
        EXPECT_EQ(error->kind, armilo::FileErrorKind::IsAFolder);
        EXPECT_EQ(error->path, folder.file("sub.xlsx"));
        const auto missing =
            armilo::SaveReport(folder.file("none/modes.xlsx"), kind, armilo::RowsOf(kRows));
        ASSERT_TRUE(missing.has_value());
        EXPECT_EQ(missing->kind, armilo::FileErrorKind::MissingFolder);
        EXPECT_EQ(missing->folder, folder.file("none"));
    }
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path), {}), 1);
}

// A member of a zip file (an XLSX workbook), read by Python's zipfile: a reader not ours.
std::string ZipMember(const std::string& zip, const std::string& member) {
    const std::string command =
        "python3 -c 'import sys, zipfile; "
        "sys.stdout.write(zipfile.ZipFile(sys.argv[1]).read(sys.argv[2])"
        ".decode())' '" +
        zip + "' '" + member + "'";
    std::string text;
    std::FILE* pipe = popen(command.c_str(), "r");
    if (pipe == nullptr) return text;
    char buffer[4096];
    for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;)
        text.append(buffer, n);
    pclose(pipe);
    return text;
}

// Every cell of a row is a string (not a number a spreadsheet would read « +4 » as) in the
// column after the table's empty first one, with the text format « @ » (number format 49).
TEST(SaveReport, WorkbookCellsAreTextCellsInTheirColumns) {
    Folder folder;
    const std::string book = folder.file("modes.xlsx");
    ASSERT_EQ(armilo::SaveReport(book, ReportFileKind::Xlsx, armilo::RowsOf(kRows)), std::nullopt);
    const std::string sheet = ZipMember(book, "xl/worksheets/sheet1.xml");
    const std::string styles = ZipMember(book, "xl/styles.xml");
    ASSERT_NE(sheet, "");
    // The number formats that are text: the built-in 49, and any whose code is « @ ».
    const auto attribute = [](const std::string& element, const std::string& name) {
        const std::size_t at = element.find(" " + name + "=\"");
        if (at == std::string::npos) return std::string();
        const std::size_t from = at + name.size() + 3;
        return element.substr(from, element.find('"', from) - from);
    };
    std::vector<std::string> textFormats = {"49"};
    for (std::size_t at = styles.find("<numFmt "); at != std::string::npos;
         at = styles.find("<numFmt ", at + 1)) {
        const std::string format = styles.substr(at, styles.find('>', at) - at);
        if (attribute(format, "formatCode") == "@")
            textFormats.push_back(attribute(format, "numFmtId"));
    }
    // The cell styles whose number format is one of those.
    std::vector<std::string> textStyles;
    const std::size_t xfs = styles.find("<cellXfs");
    std::size_t number = 0;
    for (std::size_t at = styles.find("<xf ", xfs); at != std::string::npos;
         at = styles.find("<xf ", at + 1), ++number) {
        const std::string xf = styles.substr(at, styles.find('>', at) - at);
        const std::string format = attribute(xf, "numFmtId");
        if (std::find(textFormats.begin(), textFormats.end(), format) != textFormats.end())
            textStyles.push_back(std::to_string(number));
    }
    const std::string columns = "ABCDEFGHIJ";
    for (std::size_t r = 0; r < kRows.size(); ++r) {
        for (std::size_t c = 0; c < kRows[r].size(); ++c) {
            const std::string ref = columns.substr(c + 1, 1) + std::to_string(r + 2);
            SCOPED_TRACE(ref);
            const std::size_t at = sheet.find("<c r=\"" + ref + "\"");
            if (kRows[r][c].empty()) {
                EXPECT_EQ(at, std::string::npos);
                continue;
            }
            ASSERT_NE(at, std::string::npos);
            const std::string cell = sheet.substr(at, sheet.find("</c>", at) - at);
            EXPECT_NE(cell.find(">" + kRows[r][c] + "</t>"), std::string::npos) << cell;
            EXPECT_EQ(attribute(cell, "t"), "inlineStr") << cell;
            EXPECT_NE(std::find(textStyles.begin(), textStyles.end(), attribute(cell, "s")),
                      textStyles.end())
                << cell;
        }
    }
    EXPECT_EQ(sheet.find("<c r=\"A2\""), std::string::npos);
}

// A write that fails on the way (a file size limit, a full device): an error, never success,
// and the earlier file as it was, in every form.
TEST(SaveReport, AFailedWriteIsReportedInEveryForm) {
    using armilo::testing::TargetKind;
    for (const auto kind : {ReportFileKind::Csv, ReportFileKind::Tsv, ReportFileKind::Xlsx}) {
        for (const auto target : {TargetKind::SizeLimit, TargetKind::FullDevice}) {
            SCOPED_TRACE(std::string(armilo::testing::NameOf(target)) + " " +
                         std::to_string(static_cast<int>(kind)));
            armilo::testing::TempFolder folder;
            armilo::testing::WriteTarget written(target, folder.path);
            if (!written.skipReason().empty()) continue;
            const auto error = armilo::SaveReport(written.path(), kind, armilo::RowsOf(kRows));
            ASSERT_TRUE(error.has_value());
            EXPECT_EQ(error->path, written.path());
            for (const std::string& problem : written.problemsAfter("")) ADD_FAILURE() << problem;
        }
    }
}

}  // namespace
