// The floor for start-up: the armilo window's controls, one for one, as plain Qt widgets.
// Same kinds and numbers (six labels; nine radio groups of 7, 7, 2, 4, 12, 5, 25, 24 and 1
// items; a page control of seven sheets; seven edits; eight buttons; a ten-column report
// list), the same places, texts and colours, but the toolkit's default font throughout and
// nothing of ours beyond the core's text tables. Quits on its first frame like
// armilo_first_frame.
#include <QApplication>
#include <QButtonGroup>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTreeWidget>
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "commands/mode_table.h"
#include "commands/summary.h"
#include "first_paint_quit.h"
#include "notation/notation.h"
#include "selection/catalogue.h"
#include "selection/selection.h"

namespace {

QString Text(std::string_view utf8) {
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

void Paint(QWidget* widget, QPalette::ColorRole role, const QColor& colour) {
    QPalette palette = widget->palette();
    palette.setColor(role, colour);
    widget->setPalette(palette);
    if (role == QPalette::Window) widget->setAutoFillBackground(true);
}

QGroupBox* RadioItems(const QString& title, const std::vector<QString>& items, int columns,
                      QWidget* parent) {
    auto* group = new QGroupBox(title, parent);
    auto* buttons = new QButtonGroup(group);
    const int count = static_cast<int>(items.size());
    const int rows = (count + columns - 1) / columns;
    for (int i = 0; i < count; ++i) {
        auto* item = new QRadioButton(items[static_cast<std::size_t>(i)], group);
        item->setGeometry(8 + (i / rows) * 70, 18 + (i % rows) * 18, 68, 17);
        buttons->addButton(item, i);
    }
    return group;
}

}  // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    const QColor skyBlue(166, 202, 240);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Armilo"));
    Paint(&window, QPalette::Window, skyBlue);

    struct LabelRow {
        const char* caption;
        QRect place;
        QColor colour;
    };
    const std::array<LabelRow, 6> labels = {{
        {"Un", {8, 24, 27, 24}, QColor(255, 0, 0)},
        {"Deux", {200, 40, 50, 24}, QColor(0, 128, 0)},
        {"Trois", {8, 112, 48, 24}, QColor(0, 0, 255)},
        {"Quatre", {8, 328, 64, 24}, QColor(255, 255, 0)},
        {"Cinq", {456, 64, 44, 24}, QColor(255, 255, 255)},
        {"dorvela vous offre, cette calculette gammique", {464, 16, 459, 26}, QColor(128, 0, 0)},
    }};
    QLabel* banner = nullptr;
    for (const LabelRow& row : labels) {
        banner = new QLabel(QString::fromUtf8(row.caption), &window);
        banner->setGeometry(row.place);
        Paint(banner, QPalette::WindowText, row.colour);
    }
    Paint(banner, QPalette::Window, skyBlue);

    std::vector<QString> letters;
    for (char letter : armilo::LetterOrder) letters.push_back(QString(QChar::fromLatin1(letter)));
    std::vector<QString> modes;
    for (std::string_view mode : armilo::ModeCaptions) modes.push_back(Text(mode));
    QGroupBox* tonic = RadioItems(QStringLiteral("tonalite"), letters, 3, &window);
    tonic->setGeometry(8, 48, 177, 57);
    Paint(tonic, QPalette::Window, QColor(255, 0, 255));
    Paint(tonic, QPalette::WindowText, Qt::white);
    QGroupBox* mode = RadioItems(QStringLiteral("modalite"), modes, 3, &window);
    mode->setGeometry(200, 64, 201, 57);
    Paint(mode, QPalette::Window, mode->palette().color(QPalette::Dark));
    Paint(mode, QPalette::WindowText, Qt::white);

    auto* tabs = new QTabWidget(&window);
    tabs->setGeometry(8, 136, 441, 185);
    constexpr std::array<int, 7> kColumns = {1, 1, 3, 1, 6, 6, 1};
    const auto families = armilo::Families();
    for (std::size_t k = 0; k < families.size(); ++k) {
        auto* sheet = new QWidget;
        tabs->addTab(sheet, Text(families[k].name));
        std::vector<QString> items;
        for (const std::string& item : armilo::FamilyItems(static_cast<int>(k)))
            items.push_back(Text(item));
        QGroupBox* group = RadioItems(Text(families[k].groupTitle), items, kColumns[k], sheet);
        group->setGeometry(0, 0, 433, 153);
        if (k == 0) Paint(group, QPalette::Window, skyBlue);
    }

    (new QPushButton(QStringLiteral("4: Afficher les gammes"), &window))
        ->setGeometry(8, 520, 361, 25);
    for (std::size_t i = 0; i < armilo::EditStartTexts.size(); ++i) {
        const int top = 352 + 24 * static_cast<int>(i);
        auto* edit = new QLineEdit(Text(armilo::EditStartTexts[i]), &window);
        edit->setGeometry(8, top, 361, 21);
        Paint(edit, QPalette::Text, QColor(0, 0, 128));
        auto* button = new QPushButton(QStringLiteral("5: diatonie"), &window);
        button->setGeometry(368, top, 81, 17);
        Paint(button, QPalette::ButtonText, QColor(0, 0, 255));
    }

    auto* list = new QTreeWidget(&window);
    list->setRootIsDecorated(false);
    QStringList captions;
    for (const armilo::ReportColumn& column : armilo::ReportColumns)
        captions << Text(column.caption);
    list->setHeaderLabels(captions);
    constexpr std::array<int, armilo::ReportColumns.size()> widths = {30, 55, 55, 45, 45,
                                                                      45, 45, 45, 45, 45};
    for (std::size_t c = 0; c < widths.size(); ++c)
        list->setColumnWidth(static_cast<int>(c), widths[c]);
    list->setGeometry(456, 88, 481, 457);

    window.resize(963, 582);
    window.move(49, 153);
    QuitOnFirstPaint(window);
    window.show();
    QApplication::exec();
    return 0;
}
