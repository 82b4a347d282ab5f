// Peak memory of saving and copying a long report table, in a process of its own so that one
// measurement does not hide another:
//
//   table_memory ROWS fill|save|save-xlsx|copy FOLDER
//
// fills a report list with ROWS rows (blocks of « 5: diatonie » rows, as the window appends
// them), then saves them all as CSV (or XLSX) into FOLDER or selects them all and copies them.
// Prints "rows list_bytes peak_extra_bytes text_bytes": the resident memory the filled list added,
// how far the peak rose above the filled list while saving or copying (the kernel's peak is reset
// after filling, so the fill's own transient peak is not counted), and the size of what was
// made: the clipboard's forms, or the file. A copy adds the peak of Ctrl+C alone, before any
// form is asked for.
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QMimeData>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <string>

#include "commands/click_session.h"
#include "files/report_text.h"
#include "main_window/gammes_layout.h"
#include "report_list/report_list.h"
#include "report_list/report_list_actions.h"
#include "shared/context_menus.h"
#include "shared/utf8_text.h"

namespace {

// A field of /proc/self/status, in bytes ("VmRSS", "VmHWM").
long StatusBytes(const char* field) {
    std::ifstream status("/proc/self/status");
    std::string line;
    const std::string prefix = std::string(field) + ":";
    while (std::getline(status, line))
        if (line.rfind(prefix, 0) == 0) return std::stol(line.substr(prefix.size())) * 1024;
    return -1;
}

bool ResetPeak() {
    std::ofstream clear("/proc/self/clear_refs");
    clear << "5";
    return static_cast<bool>(clear.flush());
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: table_memory ROWS fill|save|save-xlsx|copy FOLDER\n");
        return 2;
    }
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const long rows = std::stol(argv[1]);
    const std::string action = argv[2];

    QList<armilo::ui::ReportList::Column> columns;
    for (std::size_t c = 0; c < armilo::ReportColumns.size(); ++c)
        columns.push_back({armilo::ui::Text(armilo::ReportColumns[c].caption),
                           gammes_layout::Tables::kReportColumnWidths[c]});
    armilo::ui::ReportList list(columns);
    auto* actions = new ReportListActions(&list, new armilo::ui::ContextMenus(&list, {}));

    armilo::CalculatorState calculator;
    armilo::ClickSession session(calculator);
    session.pressShow();
    QList<QStringList> block;
    for (const armilo::ReportRow& row : session.pressTable(0)) {
        QStringList texts;
        for (const std::string& text : row) texts << QString::fromStdString(text);
        block << texts;
    }
    const long before = StatusBytes("VmRSS");
    while (list.rowCount() < rows) {
        if (list.rowCount() + block.size() > rows) block.resize(rows - list.rowCount());
        list.appendRows(block);
    }
    const long filled = StatusBytes("VmRSS");
    if (!ResetPeak()) {
        std::fprintf(stderr, "table_memory: cannot reset the peak (/proc/self/clear_refs)\n");
        return 1;
    }
    qint64 made = 0;
    long copied = -1;
    if (action == "save" || action == "save-xlsx") {
        const QString path = QDir(QString::fromLocal8Bit(argv[3]))
                                 .filePath(action == "save" ? "table.csv" : "table.xlsx");
        if (!actions->saveTo(path)) return 1;
        made = QFile(path).size();
        QFile::remove(path);
    } else if (action == "copy") {
        list.selectAll();
        actions->copySelection();
        copied = StatusBytes("VmHWM");
        // Each form asked for in turn and dropped, as a program that pastes asks for one.
        const QMimeData* data = QGuiApplication::clipboard()->mimeData();
        for (const QString& format : data->formats()) made += data->data(format).size();
        if (made == 0) return 1;
    } else if (action != "fill") {
        std::fprintf(stderr, "table_memory: fill, save, save-xlsx or copy, not %s\n",
                     action.c_str());
        return 2;
    }
    const long peak = StatusBytes("VmHWM");
    std::printf("%ld %ld %ld %lld", static_cast<long>(list.rowCount()), filled - before,
                peak - filled, static_cast<long long>(made));
    if (copied >= 0) std::printf(" %ld", copied - filled);
    std::printf("\n");
    return 0;
}
