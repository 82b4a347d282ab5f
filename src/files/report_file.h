// The report table saved as a file a spreadsheet opens: CSV, TSV or an XLSX workbook, chosen
// by the name, written row by row through the whole-file writer, so that saving a long table
// costs no more memory than saving a short one.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "files/report_text.h"
#include "files/whole_file.h"

namespace armilo {

enum class ReportFileKind { Csv, Tsv, Xlsx };

// By the name's suffix, case aside: .tsv and .tab are TSV, .xlsx a workbook; anything else
// (.csv, .txt, no suffix) is CSV.
ReportFileKind ReportFileKindOf(std::string_view path);

// Every row of `source` after the column captions, in `kind`, replacing `path` whole or not at
// all; on failure the reason. A workbook's cells are all text cells, its header row bold
// and its columns as wide as their longest text; rows beyond what one sheet holds go on to a
// next sheet under the same header.
std::optional<FileError> SaveReport(const std::string& path, ReportFileKind kind,
                                    const ReportRowSource& source);

// Rows of data one sheet holds under its header row.
inline constexpr std::size_t kRowsPerSheet = 1048575;

}  // namespace armilo
