// The report rows a copy takes, on the clipboard in the forms other programs read: TSV as
// text/plain, an HTML table for spreadsheets and word processors, and Gnumeric's own cell region,
// which Gnumeric takes before the HTML. Ctrl+C only notes the rows; a form is written, in one
// pass over the rows, when a program asks the clipboard for it.
#pragma once

#include <QByteArray>
#include <QMimeData>
#include <memory>
#include <vector>

#include "files/report_text.h"
#include "report_list/report_list.h"
#include "report_list/row_selection.h"

namespace armilo::ui {

// The rows of `runs` (in order) from `store`, as the core's rows, with no copy of the table.
armilo::ReportRowSource RowsOfStore(std::shared_ptr<const ReportListRows::Store> store,
                                    std::vector<RowSelection::Run> runs);

// `rows` in `format` (the header row included), as the clipboard's bytes.
QByteArray ReportBytes(armilo::ReportTextFormat format, const armilo::ReportRowSource& rows);

class ReportCopy : public QMimeData {
    Q_OBJECT

  public:
    static inline const QString kGnumericType = QStringLiteral("application/x-gnumeric");

    // The rows stay as they were copied: the store is shared, and a later clear of the list
    // leaves it to this copy.
    explicit ReportCopy(armilo::ReportRowSource rows);

    QStringList formats() const override;
    bool hasFormat(const QString& type) const override;

  protected:
    QVariant retrieveData(const QString& type, QMetaType preferred) const override;

  private:
    armilo::ReportRowSource rows_;
};

}  // namespace armilo::ui
