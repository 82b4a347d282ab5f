// armilo-picture.so: SVG through Qt SVG, printing through Qt's print dialog.
#include "picture/picture_module.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QPageLayout>
#include <QPageSize>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QPrinter>
#include <QSvgGenerator>

namespace armilo::ui {
namespace {

QByteArray Svg(QSize size, const QString& title, const QString& description,
               const PictureDrawing& draw) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QSvgGenerator svg;
    svg.setOutputDevice(&buffer);
    svg.setSize(size);
    svg.setViewBox(QRect(QPoint(0, 0), size));
    svg.setTitle(title);
    svg.setDescription(description);
    {
        QPainter painter(&svg);
        draw(painter, QSizeF(size));
    }
    return bytes;
}

PrintOutcome Print(QWidget* parent, const QString& title, const PictureDrawing& draw) {
    PrintOutcome outcome;
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageOrientation(QPageLayout::Landscape);
    printer.setDocName(title);
    QPrintDialog dialog(&printer, parent);
    dialog.setWindowTitle(QCoreApplication::translate("Picture", kPrintPictureTitle));
    if (dialog.exec() != QDialog::Accepted) return outcome;
    outcome.accepted = true;
    if (printer.outputFormat() == QPrinter::PdfFormat && !printer.outputFileName().isEmpty()) {
        // The caller writes the file whole, as every file of the program.
        QBuffer buffer(&outcome.pdfBytes);
        buffer.open(QIODevice::WriteOnly);
        QPdfWriter pdf(&buffer);
        pdf.setPageLayout(printer.pageLayout());
        pdf.setResolution(300);
        pdf.setTitle(title);
        {
            QPainter painter(&pdf);
            draw(painter, pdf.pageLayout().paintRectPixels(pdf.resolution()).size());
        }
        outcome.pdfPath = printer.outputFileName();
        return outcome;
    }
    QPainter painter(&printer);
    draw(painter, printer.pageLayout().paintRectPixels(printer.resolution()).size());
    return outcome;
}

// Each page on its own sheet of `device`, whose paint rectangle `area` is in its pixels.
void DrawPages(QPagedPaintDevice& device, QSizeF area, int pageCount, const PageDrawing& draw) {
    QPainter painter(&device);
    for (int page = 0; page < pageCount; ++page) {
        if (page > 0) device.newPage();
        draw(painter, area, page);
    }
}

QByteArray PdfPages(const QString& title, int pageCount, const PageDrawing& draw) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter pdf(&buffer);
    pdf.setPageSize(QPageSize(QPageSize::A4));
    pdf.setPageOrientation(QPageLayout::Portrait);
    pdf.setResolution(300);
    pdf.setTitle(title);
    DrawPages(pdf, pdf.pageLayout().paintRectPixels(pdf.resolution()).size(), pageCount, draw);
    return bytes;
}

PrintOutcome PrintPages(QWidget* parent, const QString& dialogTitle, const QString& title,
                        int pageCount, const PageDrawing& draw) {
    PrintOutcome outcome;
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageOrientation(QPageLayout::Portrait);
    printer.setDocName(title);
    QPrintDialog dialog(&printer, parent);
    dialog.setWindowTitle(dialogTitle);
    if (dialog.exec() != QDialog::Accepted) return outcome;
    outcome.accepted = true;
    if (printer.outputFormat() == QPrinter::PdfFormat && !printer.outputFileName().isEmpty()) {
        // The caller writes the file whole, as every file of the program.
        outcome.pdfBytes = PdfPages(title, pageCount, draw);
        outcome.pdfPath = printer.outputFileName();
        return outcome;
    }
    DrawPages(printer, printer.pageLayout().paintRectPixels(printer.resolution()).size(), pageCount,
              draw);
    return outcome;
}

const PictureModuleApi kApi = {kPictureModuleVersion, &Svg, &Print, &PrintPages, &PdfPages};

}  // namespace
}  // namespace armilo::ui

extern "C" __attribute__((visibility("default"))) const armilo::ui::PictureModuleApi*
armilo_picture_module() {
    return &armilo::ui::kApi;
}
