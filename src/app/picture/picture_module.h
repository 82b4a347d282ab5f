// The interface of armilo-picture.so, the module that writes SVG and prints. Qt SVG and Qt's
// print support come with it, so the window loads them on the first save or print, never at
// start-up.
#pragma once

#include <QByteArray>
#include <QSize>
#include <QString>
#include <functional>

class QPainter;
class QWidget;

namespace armilo::ui {

// Draws the picture, scaled to fill `target` (in the painter's units).
using PictureDrawing = std::function<void(QPainter& painter, QSizeF target)>;

struct PrintOutcome {
    bool accepted = false;  // false: the dialog was cancelled
    // A PDF asked for in the dialog: its bytes and the file, for the caller to write whole.
    QString pdfPath;
    QByteArray pdfBytes;
};

// Draws page `index` (0-based) of a document, scaled to fill `page` (in the painter's units).
using PageDrawing = std::function<void(QPainter& painter, QSizeF page, int index)>;

struct PictureModuleApi {
    int version;
    // The picture as an SVG document of `size`, with its title and description.
    QByteArray (*svg)(QSize size, const QString& title, const QString& description,
                      const PictureDrawing& draw);
    // Qt's print dialog, then the picture on one landscape page.
    PrintOutcome (*print)(QWidget* parent, const QString& title, const PictureDrawing& draw);
    // Qt's print dialog, captioned `dialogTitle`, then `pageCount` portrait pages.
    PrintOutcome (*printPages)(QWidget* parent, const QString& dialogTitle, const QString& title,
                               int pageCount, const PageDrawing& draw);
    // The same pages as a PDF document on A4 paper, with no dialog.
    QByteArray (*pdfPages)(const QString& title, int pageCount, const PageDrawing& draw);
};

inline constexpr int kPictureModuleVersion = 2;
// The print dialog's caption for a picture; marked here, where the catalogue's scan reads it.
inline constexpr const char* kPrintPictureTitle = QT_TRANSLATE_NOOP("Picture", "Imprimer le mode");
inline constexpr const char* kPictureModuleEntry = "armilo_picture_module";

// The module's functions, opened on the first call; nullptr and a French `error` when it
// cannot be.
const PictureModuleApi* PictureModule(QString* error);

}  // namespace armilo::ui
