#include "shared/save_file.h"

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <algorithm>

#include "shared/handler_guard.h"
#include "shared/utf8_text.h"
#include "shared/wording.h"

namespace armilo::ui {
namespace {

QString FilterOf(const FileFormat& format) {
    QStringList patterns;
    for (const QString& suffix : format.suffixes) patterns << QStringLiteral("*.") + suffix;
    return format.description + QStringLiteral(" (") + patterns.join(QLatin1Char(' ')) +
           QLatin1Char(')');
}

int FormatOfName(const QString& path, const QList<FileFormat>& formats) {
    const QString suffix = QFileInfo(path).suffix().toLower();
    for (int i = 0; i < formats.size(); ++i) {
        if (formats[i].suffixes.contains(suffix)) return i;
    }
    return -1;
}

std::string FileName(const QString& path) { return QFile::encodeName(path).toStdString(); }

}  // namespace

std::optional<SaveChoice> AskFileToSave(QWidget* parent, const QString& title,
                                        const QString& suggestedName,
                                        const QList<FileFormat>& formats) {
    QFileDialog dialog(parent, title);
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    QStringList filters;
    for (const FileFormat& format : formats) filters << FilterOf(format);
    dialog.setNameFilters(filters);
    const auto suffixOf = [&formats](qsizetype index) {
        return index >= 0 && index < formats.size() && !formats[index].suffixes.isEmpty()
                   ? formats[index].suffixes.constFirst()
                   : QString();
    };
    dialog.setDefaultSuffix(suffixOf(0));
    QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog,
                     [&dialog, filters, suffixOf](const QString& filter) {
                         dialog.setDefaultSuffix(suffixOf(filters.indexOf(filter)));
                     });
    dialog.setDirectory(QDir::homePath());
    dialog.selectFile(suggestedName);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
    SaveChoice choice{dialog.selectedFiles().constFirst(), 0};
    const int chosen =
        static_cast<int>(std::max<qsizetype>(0, filters.indexOf(dialog.selectedNameFilter())));
    // Two kinds may share a suffix (the spellings of a score): then the filter chosen decides.
    choice.format = FormatOfName(choice.path, formats);
    if (choice.format < 0 ||
        (chosen < formats.size() && FormatOfName(choice.path, {formats[chosen]}) == 0))
        choice.format = chosen;
    return choice;
}

void ShowWriteError(QWidget* parent, const FileError& error) {
    ShowWriteError(parent, FileErrorText(error));
}

void ShowWriteError(QWidget* parent, const QString& message) {
    QString sentence = message;
    if (!sentence.isEmpty()) sentence[0] = sentence[0].toUpper();
    if (!sentence.endsWith(QLatin1Char('.'))) sentence += QLatin1Char('.');
    ShowErrorBox(parent, sentence);
}

bool SaveFile(QWidget* parent, const QString& path, std::string_view bytes) {
    const auto error = ReplaceFileWith(FileName(path), bytes);
    if (error) ShowWriteError(parent, *error);
    return !error;
}

bool SaveFile(QWidget* parent, const QString& path, const FileWriter& write) {
    const auto error = ReplaceFile(FileName(path), write);
    if (error) ShowWriteError(parent, *error);
    return !error;
}

}  // namespace armilo::ui
