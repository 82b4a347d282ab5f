// How the window writes a file: one save dialog and one error box for every save and export, the
// bytes going through the whole-file writer.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <optional>
#include <string_view>

#include "files/whole_file.h"

class QWidget;

namespace armilo::ui {

// One kind of file a save dialog offers, e.g. {"Fichiers MIDI", {"mid", "midi"}}.
struct FileFormat {
    QString description;
    QStringList suffixes;  // without the dot; the first is added to a name that has none
};

struct SaveChoice {
    QString path;
    // Index in the formats offered: the filter chosen when the name's suffix is one of its own,
    // else the kind the suffix names, else the filter chosen.
    int format = 0;
};

// Qt's own save dialog, never the desktop's, so that it speaks the toolkit's French wherever it
// runs. It opens in the home folder with `suggestedName` and asks before replacing a file.
// Nothing when the user cancels.
std::optional<SaveChoice> AskFileToSave(QWidget* parent, const QString& title,
                                        const QString& suggestedName,
                                        const QList<FileFormat>& formats);

// Writes `path` whole through the one writer; on failure shows the error box, parented to
// `parent`, and returns false. The callback form is for writers that want a file name.
bool SaveFile(QWidget* parent, const QString& path, std::string_view bytes);
bool SaveFile(QWidget* parent, const QString& path, const FileWriter& write);

// The box every failed write shows: the writer's error, or a message, as a sentence.
void ShowWriteError(QWidget* parent, const FileError& error);
void ShowWriteError(QWidget* parent, const QString& message);

}  // namespace armilo::ui
