#include "report_list/report_list_actions.h"

#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QMessageBox>
#include <algorithm>
#include <string_view>

#include "files/report_file.h"
#include "files/report_text.h"
#include "report_list/report_copy.h"
#include "report_list/report_list.h"
#include "shared/context_menus.h"
#include "shared/save_file.h"
#include "shared/utf8_text.h"

using armilo::ui::ReportList;
using armilo::ui::Text;

namespace {

QString Title() { return QApplication::applicationDisplayName(); }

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
    return armilo::ui::RowsOfStore(list_->rowStore(), runs);
}

armilo::ReportRowSource ReportListActions::allRows() const {
    if (list_->rowCount() == 0) return {};
    return armilo::ui::RowsOfStore(list_->rowStore(), {{0, list_->rowCount()}});
}

void ReportListActions::copySelection() {
    if (list_->selection().isEmpty()) return;
    // Only the rows are noted; each form is written when a program asks for it.
    QGuiApplication::clipboard()->setMimeData(
        new armilo::ui::ReportCopy(rowsOf(list_->selection().runs())));
}

bool ReportListActions::saveAs() {
    const QList<armilo::ui::FileFormat> formats = {
        {tr("Valeurs séparées par des virgules"), {QStringLiteral("csv")}},
        {tr("Valeurs séparées par des tabulations"),
         {QStringLiteral("tsv"), QStringLiteral("tab")}},
        {tr("Classeur de tableur, cellules en texte"), {QStringLiteral("xlsx")}},
    };
    const auto choice = armilo::ui::AskFileToSave(
        list_->window(), tr("Enregistrer le tableau sous"), tr("tableau.csv"), formats);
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
    const QString question = rows == 1 ? tr("Effacer la ligne du tableau ?")
                                       : tr("Effacer les %1 lignes du tableau ?").arg(rows);
    QMessageBox box(QMessageBox::Question, Title(), question, QMessageBox::Yes | QMessageBox::No,
                    list_->window());
    box.setInformativeText(tr("Les choix et les cases de résumé restent tels quels."));
    box.setDefaultButton(QMessageBox::No);
    if (box.exec() == QMessageBox::Yes) list_->clear();
}
