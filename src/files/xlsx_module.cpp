#include <xlsxwriter.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <filesystem>

#include "common/texts.h"
#include "files/report_file.h"
#include "files/whole_file.h"
#include "files/xlsx_module.h"

namespace armilo {
namespace {

FileError XlsxReason(lxw_error code) {
    if (code == LXW_ERROR_CREATING_XLSX_FILE || code == LXW_ERROR_CREATING_TMPFILE ||
        code == LXW_ERROR_ZIP_FILE_OPERATION)
        return errno != 0 ? SystemFailure(errno) : Failure(FileErrorKind::WorkbookNotWritten);
    if (code == LXW_ERROR_MEMORY_MALLOC_FAILED) return SystemFailure(ENOMEM);
    // libxlsxwriter names its errors in English: its number tells a developer enough.
    return Failure(FileErrorKind::WorkbookNotWritten, static_cast<int>(code));
}

bool WriteXlsx(const std::string& temporary, const ReportRowSource& source, FileError& error) {
    // Column widths first, from every text, so the rows can then go out one at a time.
    std::array<std::size_t, ReportColumns.size()> widths{};
    for (std::size_t c = 0; c < widths.size(); ++c)
        widths[c] = CharacterCount(ReportColumns[c].caption);
    ReportRow row;
    for (std::size_t r = 0; r < source.count; ++r) {
        source.fill(r, row);
        for (std::size_t c = 0; c < row.size() && c + 1 < widths.size(); ++c)
            widths[c + 1] = std::max(widths[c + 1], CharacterCount(row[c]));
    }

    // Constant memory: each row goes to disk once written, and strings are kept inline.
    lxw_workbook_options options{};
    options.constant_memory = LXW_TRUE;
    const std::string folder = std::filesystem::path(temporary).parent_path().string();
    options.tmpdir = folder.empty() ? nullptr : const_cast<char*>(folder.c_str());
    lxw_workbook* book = workbook_new_opt(temporary.c_str(), &options);
    if (book == nullptr) {
        error = Failure(FileErrorKind::WorkbookNotCreated);
        return false;
    }
    // Text format « @ » on every cell, so that an edited cell stays text too.
    lxw_format* text = workbook_add_format(book);
    format_set_num_format(text, "@");
    lxw_format* bold = workbook_add_format(book);
    format_set_num_format(bold, "@");
    format_set_bold(bold);

    lxw_error failure = LXW_NO_ERROR;
    auto keep = [&failure](lxw_error code) {
        if (failure == LXW_NO_ERROR) failure = code;
    };
    lxw_worksheet* sheet = nullptr;
    const std::size_t sheets =
        std::max<std::size_t>(1, (source.count + kRowsPerSheet - 1) / kRowsPerSheet);
    std::size_t next = 0;
    for (std::size_t s = 0; s < sheets && failure == LXW_NO_ERROR; ++s) {
        const std::string name = s == 0 ? "Tableau" : "Tableau " + std::to_string(s + 1);
        sheet = workbook_add_worksheet(book, name.c_str());
        if (sheet == nullptr) {
            keep(LXW_ERROR_MEMORY_MALLOC_FAILED);
            break;
        }
        for (std::size_t c = 0; c < widths.size(); ++c) {
            const auto column = static_cast<lxw_col_t>(c);
            keep(worksheet_set_column(sheet, column, column, static_cast<double>(widths[c]) + 2,
                                      text));
        }
        for (std::size_t c = 0; c < widths.size(); ++c)
            keep(worksheet_write_string(sheet, 0, static_cast<lxw_col_t>(c),
                                        std::string(ReportColumns[c].caption).c_str(), bold));
        worksheet_freeze_panes(sheet, 1, 0);
        lxw_row_t line = 1;
        for (; next < source.count && line <= kRowsPerSheet && failure == LXW_NO_ERROR; ++next) {
            source.fill(next, row);
            // The first cell is always empty; a blank cell needs no writing.
            for (std::size_t c = 0; c < row.size(); ++c)
                if (!row[c].empty())
                    keep(worksheet_write_string(sheet, line, static_cast<lxw_col_t>(c + 1),
                                                row[c].c_str(), text));
            ++line;
        }
    }
    errno = 0;
    const lxw_error closed = workbook_close(book);
    keep(closed);
    if (failure != LXW_NO_ERROR) {
        error = XlsxReason(failure);
        return false;
    }
    return true;
}

}  // namespace
}  // namespace armilo

extern "C" __attribute__((visibility("default"))) const armilo::XlsxModuleApi*
armilo_xlsx_module() {
    static const armilo::XlsxModuleApi api{armilo::kXlsxModuleVersion, &armilo::WriteXlsx};
    return &api;
}
