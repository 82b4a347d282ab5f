#include "main_window/help_windows.h"

#include <QDialog>
#include <QFile>
#include <QMessageBox>
#include <QTextBrowser>
#include <QVBoxLayout>

#include "notation/notation.h"
#include "program/app_identity.h"
#include "shared/utf8_text.h"

namespace {

const QString kLegendTitle = QStringLiteral("Aide");
const QString kAboutTitle = QStringLiteral("À propos d'Armilo");
const QString kLegendName = QStringLiteral("legend");

// One row per count of the core's sign table, so the legend and the results never differ.
QString SignRows() {
    QString rows;
    for (int count = -5; count <= 5; ++count) {
        QString shown = armilo::ui::Text(armilo::AccidentalSigns(count))
                            .toHtmlEscaped()
                            .replace(' ', QStringLiteral("&nbsp;"));
        const QString offset = count < 0   ? QStringLiteral("\u2212%1").arg(-count)
                               : count > 0 ? QStringLiteral("+%1").arg(count)
                                           : QStringLiteral("0");
        rows += QStringLiteral("<tr><td><code>«%1»</code></td><td align=\"right\">%2</td></tr>\n")
                    .arg(shown, offset);
    }
    return rows;
}

}  // namespace

QString LegendText() {
    QFile file(QStringLiteral(":/help/aide.html"));
    if (!file.open(QIODevice::ReadOnly)) return {};
    return QString::fromUtf8(file.readAll()).replace(QStringLiteral("%SIGNES%"), SignRows());
}

QWidget* ShowLegend(QWidget* window) {
    auto* legend = window->findChild<QDialog*>(kLegendName, Qt::FindDirectChildrenOnly);
    if (legend == nullptr) {
        // A dialog shown without a modal loop: the main window stays usable, and Escape
        // closes it as it closes any dialog.
        legend = new QDialog(window);
        legend->setObjectName(kLegendName);
        legend->setWindowTitle(kLegendTitle);
        auto* text = new QTextBrowser(legend);
        text->setObjectName(QStringLiteral("legendText"));
        text->setAccessibleName(kLegendTitle);
        text->setOpenLinks(false);
        text->setHtml(LegendText());
        auto* layout = new QVBoxLayout(legend);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(text);
        legend->resize(560, 620);
    }
    legend->show();
    legend->raise();
    legend->activateWindow();
    return legend;
}

QWidget* ShowAbout(QWidget* window) {
    auto* box =
        new QMessageBox(QMessageBox::NoIcon, kAboutTitle, AboutText(), QMessageBox::Ok, window);
    box->setObjectName(QStringLiteral("about"));
    box->setTextFormat(Qt::RichText);
    box->setIconPixmap(window->windowIcon().pixmap(32, 32));
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->open();
    return box;
}
