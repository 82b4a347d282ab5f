#include "report_list/report_list_actions.h"

#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QMessageBox>
#include <QMimeData>
#include <algorithm>
#include <string_view>

#include "files/report_file.h"
#include "files/report_text.h"
#include "report_list/report_list.h"
#include "shared/context_menus.h"
#include "shared/save_file.h"
#include "shared/utf8_text.h"

using armilo::ui::ReportList;
using armilo::ui::Text;

namespace {

QString Title() { return QApplication::applicationDisplayName(); }

// Row `row` of `list` as the core's row, in `texts` (whose storage is reused row after row).
void FillRow(const ReportList& list, int row, armilo::ReportRow& texts) {
    const QStringList items = list.subItems(row);
    texts.resize(static_cast<std::size_t>(items.size()));
    for (qsizetype i = 0; i < items.size(); ++i) {
        const QByteArray utf8 = items[i].toUtf8();
        texts[static_cast<std::size_t>(i)].assign(utf8.constData(),
                                                  static_cast<std::size_t>(utf8.size()));
    }
}

// The rows of `runs`, in order, read from the list one at a time: no copy of the table.
armilo::ReportRowSource RowsOfRuns(const ReportList& list,
                                   const std::vector<armilo::ui::RowSelection::Run>& runs) {
    // Rows before each run, so that the n-th selected row is found by a binary search.
    std::vector<std::size_t> before;
    before.reserve(runs.size());
    std::size_t count = 0;
    for (const auto& [first, end] : runs) {
        before.push_back(count);
        count += static_cast<std::size_t>(end - first);
    }
    return {count, [&list, runs, before](std::size_t index, armilo::ReportRow& row) {
                const auto run = std::upper_bound(before.begin(), before.end(), index) - 1;
                const auto r = static_cast<std::size_t>(run - before.begin());
                FillRow(list, runs[r].first + static_cast<int>(index - *run), row);
            }};
}

// The rows in `format` as one array of its exact size, measured by a first pass: an array that
// grows as it is written copies itself on the way and peaks near twice the text.
QByteArray TextOf(armilo::ReportTextFormat format, const armilo::ReportRowSource& rows) {
    qsizetype size = 0;
    armilo::WriteReportText(format, rows, true, [&size](std::string_view part) {
        size += static_cast<qsizetype>(part.size());
    });
    QByteArray text;
    text.reserve(size);
    armilo::WriteReportText(format, rows, true, [&text](std::string_view part) {
        text.append(part.data(), static_cast<qsizetype>(part.size()));
    });
    return text;
}

}  // namespace

ReportListActions::ReportListActions(ReportList* list, armilo::ui::ContextMenus* menus)
    : QObject(list), list_(list) {
    connect(list_, &ReportList::copyRequested, this, &ReportListActions::copySelection);
    using armilo::ui::ContextMenus;
    using Offer = ContextMenus::Offer;
    using enum armilo::menus::MenuEntryId;
    // Always in the menu; enabled once there is something to act on.
    menus->add(Copy, this, [this](const ContextMenus::Target&) {
        return Offer{[this] { copySelection(); }, !list_->selection().isEmpty(),
                     QKeySequence::Copy};
    });
    menus->add(SelectAll, this, [this](const ContextMenus::Target&) {
        return Offer{[this] { list_->selectAll(); }, list_->rowCount() > 0,
                     QKeySequence::SelectAll};
    });
    menus->add(SaveTable, this, [this](const ContextMenus::Target&) {
        return Offer{[this] { saveAs(); }, list_->rowCount() > 0};
    });
    menus->add(ClearTable, this, [this](const ContextMenus::Target&) {
        return Offer{[this] { clearAfterConfirmation(); }, list_->rowCount() > 0};
    });
}

armilo::ReportRowSource ReportListActions::rowsOf(
    const std::vector<armilo::ui::RowSelection::Run>& runs) const {
    return RowsOfRuns(*list_, runs);
}

armilo::ReportRowSource ReportListActions::allRows() const {
    if (list_->rowCount() == 0) return {};
    return RowsOfRuns(*list_, {{0, list_->rowCount()}});
}

void ReportListActions::copySelection() {
    if (list_->selection().isEmpty()) return;
    // The two texts are built as the clipboard's bytes, row by row, and handed over as they are.
    const armilo::ReportRowSource rows = rowsOf(list_->selection().runs());
    auto* data = new QMimeData;
    data->setData(QStringLiteral("text/plain"), TextOf(armilo::ReportTextFormat::Tsv, rows));
    data->setData(QStringLiteral("text/html"), TextOf(armilo::ReportTextFormat::Html, rows));
    QGuiApplication::clipboard()->setMimeData(data);
}

bool ReportListActions::saveAs() {
    const QList<armilo::ui::FileFormat> formats = {
        {QStringLiteral("Valeurs séparées par des virgules"), {QStringLiteral("csv")}},
        {QStringLiteral("Valeurs séparées par des tabulations"),
         {QStringLiteral("tsv"), QStringLiteral("tab")}},
        {QStringLiteral("Classeur de tableur, cellules en texte"), {QStringLiteral("xlsx")}},
    };
    const auto choice =
        armilo::ui::AskFileToSave(list_->window(), QStringLiteral("Enregistrer le tableau sous"),
                                  QStringLiteral("tableau.csv"), formats);
    if (!choice) return false;
    // The form follows the name's suffix, else the filter chosen.
    constexpr armilo::ReportFileKind kinds[] = {
        armilo::ReportFileKind::Csv, armilo::ReportFileKind::Tsv, armilo::ReportFileKind::Xlsx};
    return saveTo(choice->path, kinds[std::clamp(choice->format, 0, 2)]);
}

bool ReportListActions::saveTo(const QString& path) {
    return saveTo(path, armilo::ReportFileKindOf(path.toStdString()));
}

bool ReportListActions::saveTo(const QString& path, armilo::ReportFileKind kind) {
    // Rows go to the file one at a time: a long table costs no more memory than a short one.
    const auto error = armilo::SaveReport(QFile::encodeName(path).toStdString(), kind, allRows());
    if (error) armilo::ui::ShowWriteError(list_->window(), *error);
    return !error;
}

void ReportListActions::clearAfterConfirmation() {
    const int rows = list_->rowCount();
    if (rows == 0) return;
    const QString question = rows == 1
                                 ? QStringLiteral("Effacer la ligne du tableau ?")
                                 : QStringLiteral("Effacer les %1 lignes du tableau ?").arg(rows);
    QMessageBox box(QMessageBox::Question, Title(), question, QMessageBox::Yes | QMessageBox::No,
                    list_->window());
    box.setInformativeText(QStringLiteral("Les choix et les cases de résumé restent tels quels."));
    box.setDefaultButton(QMessageBox::No);
    if (box.exec() == QMessageBox::Yes) list_->clear();
}
