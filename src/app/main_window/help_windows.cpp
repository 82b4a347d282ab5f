#include "main_window/help_windows.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDialog>
#include <QFile>
#include <QHBoxLayout>
#include <QLabel>
#include <QMessageBox>
#include <QTextBrowser>
#include <QVBoxLayout>

#include "notation/notation.h"
#include "shared/app_identity.h"
#include "shared/language.h"
#include "shared/utf8_text.h"

namespace {

QString LegendTitle() { return QCoreApplication::translate("Legend", "Aide"); }
QString AboutTitle() { return QCoreApplication::translate("Legend", "À propos d'Armilo"); }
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

// « Langue » under the legend: the system's language, French or English, kept between runs.
// The texts are made once, so the choice holds from the next start; the note says so.
QHBoxLayout* LanguageRow(QDialog* legend) {
    using armilo::ui::LanguageChoice;
    auto* row = new QHBoxLayout;
    row->setContentsMargins(8, 4, 8, 8);
    auto* caption = new QLabel(QCoreApplication::translate("Legend", "&Langue :"), legend);
    auto* choice = new QComboBox(legend);
    choice->setObjectName(QStringLiteral("language"));
    // Each language under its own name, so a reader of either finds it.
    choice->addItem(QCoreApplication::translate("Legend", "Langue du système"),
                    static_cast<int>(LanguageChoice::kSystem));
    choice->addItem(QStringLiteral("Français"), static_cast<int>(LanguageChoice::kFrench));
    choice->addItem(QStringLiteral("English"), static_cast<int>(LanguageChoice::kEnglish));
    choice->setCurrentIndex(choice->findData(static_cast<int>(armilo::ui::StoredLanguageChoice())));
    caption->setBuddy(choice);
    auto* note = new QLabel(legend);
    note->setObjectName(QStringLiteral("languageNote"));
    QObject::connect(choice, &QComboBox::activated, legend, [choice, note] {
        const auto chosen = static_cast<LanguageChoice>(choice->currentData().toInt());
        armilo::ui::StoreLanguageChoice(chosen);
        const bool same = armilo::ui::LanguageOf(chosen) == armilo::ui::RunningLanguage();
        note->setText(same ? QString()
                           : QCoreApplication::translate(
                                 "Legend", "Prise en compte au prochain démarrage d'Armilo."));
    });
    row->addWidget(caption);
    row->addWidget(choice);
    row->addWidget(note, 1);
    return row;
}

}  // namespace

QString LegendText() {
    QFile file(armilo::ui::RunningLanguage() == armilo::Language::kEnglish
                   ? QStringLiteral(":/help/help_en.html")
                   : QStringLiteral(":/help/aide.html"));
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
        legend->setWindowTitle(LegendTitle());
        auto* text = new QTextBrowser(legend);
        text->setObjectName(QStringLiteral("legendText"));
        text->setAccessibleName(LegendTitle());
        text->setOpenLinks(false);
        text->setHtml(LegendText());
        auto* layout = new QVBoxLayout(legend);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(text);
        layout->addLayout(LanguageRow(legend));
        legend->resize(560, 620);
    }
    legend->show();
    legend->raise();
    legend->activateWindow();
    return legend;
}

QWidget* ShowAbout(QWidget* window) {
    auto* box =
        new QMessageBox(QMessageBox::NoIcon, AboutTitle(), AboutText(), QMessageBox::Ok, window);
    box->setObjectName(QStringLiteral("about"));
    box->setTextFormat(Qt::RichText);
    box->setIconPixmap(window->windowIcon().pixmap(32, 32));
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->open();
    return box;
}
