// Saving the report table: the form chosen by the name, the rows as written, a workbook that
// spills onto a second sheet, and a target that cannot be written.
#include "files/report_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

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
        EXPECT_NE(error->find("dossier"), std::string::npos) << *error;
        const auto missing =
            armilo::SaveReport(folder.file("none/modes.xlsx"), kind, armilo::RowsOf(kRows));
        ASSERT_TRUE(missing.has_value());
        EXPECT_NE(missing->find("n'existe pas"), std::string::npos) << *missing;
    }
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path), {}), 1);
}

}  // namespace
