// What armilo-xlsx.so, the module that links libxlsxwriter, offers: the report table written
// as a workbook. A save opens it on its first XLSX file, so that neither the window nor the CLI
// loads libxlsxwriter and the libraries it brings (libcrypto, minizip) when it starts.
#pragma once

#include <string>

#include "files/report_text.h"
#include "files/whole_file.h"

namespace armilo {

struct XlsxModuleApi {
    int version;  // kXlsxModuleVersion: a module from another build is refused
    // Every row of `source` under the column captions, as a workbook at `path`; false with the
    // reason in `error`.
    bool (*write)(const std::string& path, const ReportRowSource& source, FileError& error);
};

inline constexpr int kXlsxModuleVersion = 2;
inline constexpr const char* kXlsxModuleEntry = "armilo_xlsx_module";

}  // namespace armilo

extern "C" const armilo::XlsxModuleApi* armilo_xlsx_module();
