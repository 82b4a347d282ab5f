#include "report_list/report_list_actions.h"

#include <QApplication>
#include <QClipboard>
#include <QFileInfo>
#include <QMenu>
#include <QMessageBox>
#include <QMimeData>
#include <string_view>

#include "export/report_text.h"
#include "report_list/report_list.h"
#include "save_file.h"

using armilo::ui::ReportList;

namespace {

QString Text(std::string_view utf8) {
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

QString Title() { return QApplication::applicationDisplayName(); }

bool IsTsvName(const QString& path) {
    const QString suffix = QFileInfo(path).suffix().toLower();
    return suffix == QLatin1String("tsv") || suffix == QLatin1String("tab");
}

}  // namespace

ReportListActions::ReportListActions(ReportList* list) : QObject(list), list_(list) {
    connect(list_, &ReportList::contextMenuAboutToShow, this, &ReportListActions::fillMenu);
    connect(list_, &ReportList::copyRequested, this, &ReportListActions::copySelection);
}

void ReportListActions::fillMenu(QMenu* menu, int /*row*/) {
    const bool hasRows = list_->rowCount() > 0;
    QAction* copy =
        menu->addAction(QStringLiteral("Copier"), this, &ReportListActions::copySelection);
    copy->setShortcut(QKeySequence::Copy);
    copy->setEnabled(!list_->selection().isEmpty());
    QAction* all =
        menu->addAction(QStringLiteral("Tout sélectionner"), list_, &ReportList::selectAll);
    all->setShortcut(QKeySequence::SelectAll);
    all->setEnabled(hasRows);
    menu->addSeparator();
    QAction* save =
        menu->addAction(QStringLiteral("Enregistrer le tableau sous…"), this, [this] { saveAs(); });
    save->setEnabled(hasRows);
    QAction* clear = menu->addAction(QStringLiteral("Effacer le tableau"), this,
                                     &ReportListActions::clearAfterConfirmation);
    clear->setEnabled(hasRows);
}

std::vector<armilo::ReportRow> ReportListActions::rowsOf(const QList<int>& rows) const {
    std::vector<armilo::ReportRow> result;
    result.reserve(static_cast<std::size_t>(rows.size()));
    for (int row : rows) {
        armilo::ReportRow& texts = result.emplace_back();
        for (const QString& text : list_->subItems(row)) texts.push_back(text.toStdString());
    }
    return result;
}

std::vector<armilo::ReportRow> ReportListActions::allRows() const {
    QList<int> rows(list_->rowCount());
    for (int row = 0; row < rows.size(); ++row) rows[row] = row;
    return rowsOf(rows);
}

void ReportListActions::copySelection() {
    if (list_->selection().isEmpty()) return;
    const std::vector<armilo::ReportRow> rows = rowsOf(list_->selectedRows());
    const std::string plain = armilo::ReportTsv(rows, true);
    const std::string html = armilo::ReportHtml(rows);
    auto* data = new QMimeData;
    data->setText(Text(plain));
    data->setHtml(Text(html));
    QGuiApplication::clipboard()->setMimeData(data);
}

bool ReportListActions::saveAs() {
    const auto choice = armilo::ui::AskFileToSave(
        list_->window(), QStringLiteral("Enregistrer le tableau sous"),
        QStringLiteral("tableau.csv"),
        {{QStringLiteral("Valeurs séparées par des virgules"), {QStringLiteral("csv")}},
         {QStringLiteral("Valeurs séparées par des tabulations"),
          {QStringLiteral("tsv"), QStringLiteral("tab")}}});
    return choice && saveTo(choice->path);
}

bool ReportListActions::saveTo(const QString& path) {
    const std::vector<armilo::ReportRow> rows = allRows();
    const std::string text =
        IsTsvName(path) ? armilo::ReportTsv(rows, true) : armilo::ReportCsv(rows, true);
    return armilo::ui::SaveFile(list_->window(), path, text);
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
