// What a user can do with the report list besides reading it: copy the selected rows, select
// them all, save every row as CSV, TSV or XLSX, clear the list. All of it goes through the list's
// context menu and keys; none of it touches the calculator state.
//
//   right click / Menu / Shift+F10 ─> ContextMenus ─> the entries registered here
//   Ctrl+C ─> ReportList::copyRequested ─> copySelection ─> ReportCopy on the clipboard ─>
//   a program asks for a form ─> one text formatter (src/files)
#pragma once

#include <QObject>
#include <QString>
#include <vector>

#include "files/report_file.h"
#include "files/report_text.h"
#include "report_list/row_selection.h"

namespace armilo::ui {
class ContextMenus;
class ReportList;
}  // namespace armilo::ui

class ReportListActions : public QObject {
    Q_OBJECT

  public:
    // Registers its entries of `list`'s context menu with `menus`.
    ReportListActions(armilo::ui::ReportList* list, armilo::ui::ContextMenus* menus);

    // The list's rows as the core's rows, in order, read as a writer asks for them: those of
    // `runs`, or all of them. The source shares the list's store, so it outlives a clear.
    armilo::ReportRowSource rowsOf(const std::vector<armilo::ui::RowSelection::Run>& runs) const;
    armilo::ReportRowSource allRows() const;

    // The selected rows on the clipboard (ReportCopy): TSV with the headers as text/plain, an
    // HTML table, and Gnumeric's cell region, each written when a program asks for it.
    void copySelection();
    // Asks for a file name, then saves; true when a file was written.
    bool saveAs();
    // Every row, as CSV, TSV or XLSX (`kind`, else by the name's suffix: ReportFileKindOf),
    // whole or not at all. On failure an error box names the file and the reason, and false
    // comes back.
    bool saveTo(const QString& path);
    bool saveTo(const QString& path, armilo::ReportFileKind kind);
    // Empties the list once the user agreed.
    void clearAfterConfirmation();

  private:
    armilo::ui::ReportList* list_;
};
