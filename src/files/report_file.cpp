#include "files/report_file.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <memory>

#include "common/own_module.h"
#include "common/texts.h"
#include "files/whole_file.h"
#include "files/xlsx_module.h"

namespace armilo {
namespace {

bool WriteText(const std::string& temporary, ReportTextFormat format, const ReportRowSource& source,
               FileError& error) {
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(temporary.c_str(), "wb"),
                                                         &std::fclose);
    if (!file) {
        error = SystemFailure(errno);
        return false;
    }
    bool failed = false;
    int failure = 0;
    WriteReportText(format, source, true, [&](std::string_view part) {
        if (failed) return;
        if (std::fwrite(part.data(), 1, part.size(), file.get()) != part.size()) {
            failed = true;
            failure = errno;
        }
    });
    if (!failed && std::fflush(file.get()) != 0) {
        failed = true;
        failure = errno;
    }
    if (std::fclose(file.release()) != 0 && !failed) {
        failed = true;
        failure = errno;
    }
    if (failed) error = SystemFailure(failure != 0 ? failure : EIO);
    return !failed;
}

// The workbook writer, opened on the first XLSX save and kept.
bool WriteXlsx(const std::string& temporary, const ReportRowSource& source, FileError& error) {
    struct Opened {
        const XlsxModuleApi* api = nullptr;
        ModuleProblem problem;
    };
    static const Opened module = [] {
        Opened opened;
        OwnModule own = OpenOwnModule(
            {ARMILO_XLSX_MODULE_RELATIVE, ARMILO_XLSX_MODULE_BUILD, ARMILO_BUILD_TREE},
            kXlsxModuleEntry, "armilo-xlsx.so");
        if (own.entry == nullptr) {
            opened.problem = own.problem;
            return opened;
        }
        using Entry = const XlsxModuleApi* (*)();
        const XlsxModuleApi* api = reinterpret_cast<Entry>(own.entry)();
        if (api->version != kXlsxModuleVersion)
            opened.problem = {ModuleProblem::Kind::OtherVersion, "armilo-xlsx.so", {}};
        else
            opened.api = api;
        return opened;
    }();
    if (module.api == nullptr) {
        error = Failure(FileErrorKind::WorkbookModuleAbsent);
        error.module = module.problem;
        return false;
    }
    return module.api->write(temporary, source, error);
}

}  // namespace

ReportFileKind ReportFileKindOf(std::string_view path) {
    std::string suffix = std::filesystem::path(path).extension().string();
    std::transform(suffix.begin(), suffix.end(), suffix.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (suffix == ".tsv" || suffix == ".tab") return ReportFileKind::Tsv;
    if (suffix == ".xlsx") return ReportFileKind::Xlsx;
    return ReportFileKind::Csv;
}

std::optional<FileError> SaveReport(const std::string& path, ReportFileKind kind,
                                    const ReportRowSource& source) {
    return ReplaceFile(path, [&](const std::string& temporary, FileError& error) {
        switch (kind) {
            case ReportFileKind::Xlsx:
                return WriteXlsx(temporary, source, error);
            case ReportFileKind::Tsv:
                return WriteText(temporary, ReportTextFormat::Tsv, source, error);
            case ReportFileKind::Csv:
                break;
        }
        return WriteText(temporary, ReportTextFormat::Csv, source, error);
    });
}

}  // namespace armilo
