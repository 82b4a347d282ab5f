// The floor for start-up: a bare Qt window with as many widgets of each kind as the armilo
// window (nine radio groups of 7, 7, 2, 4, 12, 5, 25, 24 and 1 items, seven tabs, seven edits,
// eight buttons, six labels, a ten-column table), quitting on its first frame like
// armilo_first_frame.
#include <QApplication>
#include <QButtonGroup>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStandardItemModel>
#include <QTabWidget>
#include <QTableView>
#include <array>

#include "first_paint_quit.h"

namespace {

QGroupBox* RadioItems(const QString& title, int count, int columns, QWidget* parent) {
    auto* group = new QGroupBox(title, parent);
    auto* buttons = new QButtonGroup(group);
    const int rows = (count + columns - 1) / columns;
    for (int i = 0; i < count; ++i) {
        auto* item = new QRadioButton(QStringLiteral("item %1").arg(i), group);
        item->setGeometry(8 + (i / rows) * 70, 18 + (i % rows) * 18, 68, 17);
        buttons->addButton(item, i);
    }
    return group;
}

}  // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Reference"));

    for (int i = 0; i < 6; ++i)
        (new QLabel(QStringLiteral("label %1").arg(i), &window))->setGeometry(8 + 80 * i, 4, 70, 20);

    RadioItems(QStringLiteral("tonic"), 7, 3, &window)->setGeometry(8, 48, 177, 57);
    RadioItems(QStringLiteral("mode"), 7, 3, &window)->setGeometry(200, 64, 201, 57);

    auto* tabs = new QTabWidget(&window);
    tabs->setGeometry(8, 136, 441, 185);
    constexpr std::array<int, 7> kItems = {2, 4, 12, 5, 25, 24, 1};
    constexpr std::array<int, 7> kColumns = {1, 1, 3, 1, 6, 6, 1};
    for (std::size_t k = 0; k < kItems.size(); ++k) {
        auto* sheet = new QWidget;
        tabs->addTab(sheet, QStringLiteral("sheet %1").arg(k));
        RadioItems(QStringLiteral("group %1").arg(k), kItems[k], kColumns[k], sheet)
            ->setGeometry(0, 0, 433, 153);
    }

    (new QPushButton(QStringLiteral("button"), &window))->setGeometry(8, 520, 361, 25);
    for (int i = 0; i < 7; ++i) {
        (new QLineEdit(QStringLiteral("edit %1").arg(i), &window))->setGeometry(8, 352 + 24 * i, 361, 21);
        (new QPushButton(QStringLiteral("row %1").arg(i), &window))->setGeometry(368, 352 + 24 * i, 81, 17);
    }

    auto* model = new QStandardItemModel(0, 10, &window);
    auto* table = new QTableView(&window);
    table->setModel(model);
    table->verticalHeader()->hide();
    table->setGeometry(456, 88, 481, 457);

    window.resize(963, 582);
    window.move(49, 153);
    QuitOnFirstPaint(window);
    window.show();
    QApplication::exec();
    return 0;
}
