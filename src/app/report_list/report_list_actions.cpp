#include "report_list/report_list_actions.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMenu>
#include <QMessageBox>
#include <QMimeData>
#include <QSaveFile>
#include <string_view>

#include "export/report_text.h"
#include "report_list/report_list.h"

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

// Why `path` could not be written, in words a user can act on; the system's own words last.
QString FailureReason(const QString& path, const QString& systemReason) {
    const QFileInfo target(path);
    if (target.isDir()) return QStringLiteral("c'est un dossier, pas un fichier");
    const QFileInfo folder(target.absolutePath());
    if (!folder.exists())
        return QStringLiteral("le dossier « %1 » n'existe pas").arg(folder.filePath());
    if (!folder.isDir())
        return QStringLiteral("« %1 » n'est pas un dossier").arg(folder.filePath());
    if (!folder.isWritable())
        return QStringLiteral("le dossier « %1 » n'est pas accessible en écriture")
            .arg(folder.filePath());
    if (target.exists() && !target.isWritable())
        return QStringLiteral("le fichier n'est pas accessible en écriture");
    return QStringLiteral("l'écriture a échoué (%1)").arg(systemReason);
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
    // Qt's own dialog, not the desktop's: it speaks the toolkit's French wherever it runs.
    QFileDialog dialog(list_->window(), QStringLiteral("Enregistrer le tableau sous"));
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    const QString csv = QStringLiteral("Valeurs séparées par des virgules (*.csv)");
    const QString tsv = QStringLiteral("Valeurs séparées par des tabulations (*.tsv)");
    dialog.setNameFilters({csv, tsv});
    dialog.setDefaultSuffix(QStringLiteral("csv"));
    connect(&dialog, &QFileDialog::filterSelected, &dialog, [&dialog, tsv](const QString& filter) {
        dialog.setDefaultSuffix(filter == tsv ? QStringLiteral("tsv") : QStringLiteral("csv"));
    });
    dialog.setDirectory(QDir::homePath());
    dialog.selectFile(QStringLiteral("tableau.csv"));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return false;
    return saveTo(dialog.selectedFiles().constFirst());
}

bool ReportListActions::saveTo(const QString& path) {
    const std::vector<armilo::ReportRow> rows = allRows();
    const std::string text =
        IsTsvName(path) ? armilo::ReportTsv(rows, true) : armilo::ReportCsv(rows, true);
    // QSaveFile writes beside the target and renames over it only once everything is written,
    // so a failure leaves an earlier file as it was.
    QSaveFile file(path);
    bool written = !QFileInfo(path).isDir() && file.open(QIODevice::WriteOnly);
    if (written)
        written = file.write(text.data(), static_cast<qint64>(text.size())) ==
                  static_cast<qint64>(text.size());
    if (written) written = file.commit();
    if (written) return true;
    const QString reason = FailureReason(path, file.errorString());
    file.cancelWriting();
    QMessageBox::critical(list_->window(), Title(),
                          QStringLiteral("Le tableau n'a pas été enregistré dans « %1 » : %2.")
                              .arg(QDir::toNativeSeparators(path), reason));
    return false;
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
