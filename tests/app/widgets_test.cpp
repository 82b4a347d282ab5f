// The widget layer on its own: radio group picks and the growing report list.
#include <QAccessible>
#include <QContextMenuEvent>
#include <QImage>
#include <QMenu>
#include <QRadioButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QtTest>

#include "report_list/report_list.h"
#include "report_list/row_selection.h"
#include "widgets/push_button.h"
#include "widgets/radio_group.h"

using armilo::ui::PushButton;
using armilo::ui::RadioGroup;
using armilo::ui::ReportBlock;
using armilo::ui::ReportList;

class WidgetsTest : public QObject {
    Q_OBJECT

  private slots:
    void radioGroupRaisesOnlyForAChangedPick();
    void accessibleActionsDoWhatAClickDoes();
    void rowSelectionKeepsExactRuns_data();
    void rowSelectionKeepsExactRuns();
    void reportListKeepsEveryCell();
    void reportListShowsEachNewBlock();
    void reportListPaintsTheRowsInView();
    void reportListSelectsLikeADesktopList_data();
    void reportListSelectsLikeADesktopList();
    void reportListPaintsTheSelectionAcrossTheRow();
    void reportListKeepsSelectionAndBlocksUntilCleared();
    void reportListContextMenuIsForTheRowAtHand();
    void reportListIsAnAccessibleTable();
};

void WidgetsTest::radioGroupRaisesOnlyForAChangedPick() {
    RadioGroup group("g", {"a", "b", "c", "d", "e", "f", "g"}, 3);
    group.setGeometry(0, 0, 180, 60);
    group.show();
    QVERIFY(QTest::qWaitForWindowExposed(&group));
    QSignalSpy clicks(&group, &RadioGroup::clicked);
    QCOMPARE(group.ItemIndex(), -1);

    // The handler reads ItemIndex when the signal arrives, so it must already be the new pick.
    int indexSeen = -2;
    connect(&group, &RadioGroup::clicked, &group, [&] { indexSeen = group.ItemIndex(); });

    QRadioButton* first = group.itemButton(0);
    QTest::mouseClick(first, Qt::LeftButton, {}, QPoint(6, first->height() / 2));
    QCOMPARE(clicks.count(), 1);
    QCOMPARE(indexSeen, 0);

    QTest::mouseClick(first, Qt::LeftButton, {}, QPoint(6, first->height() / 2));
    QTest::keyClick(first, Qt::Key_Space);
    QCOMPARE(clicks.count(), 1);  // the chosen item again: nothing raised

    // Items run down the column, so the key below the first item picks the second.
    QTest::keyClick(first, Qt::Key_Down);
    QCOMPARE(clicks.count(), 2);
    QCOMPARE(group.ItemIndex(), 1);
    QCOMPARE(indexSeen, 1);
    QVERIFY(group.itemButton(1)->isChecked());
    QVERIFY(!first->isChecked());
}

// A screen reader's actions check an item or press a button without a mouse event: each must
// raise what a click raises, once.
void WidgetsTest::accessibleActionsDoWhatAClickDoes() {
    QWidget form;
    auto* group = new RadioGroup("g", {"a", "b", "c"}, 1, &form);
    group->setGeometry(0, 0, 100, 80);
    auto* button = new PushButton("p", &form);
    button->setGeometry(0, 90, 100, 24);
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QSignalSpy picks(group, &RadioGroup::clicked);
    QSignalSpy presses(button, &QPushButton::clicked);
    const auto act = [](QWidget* widget, const QString& action) {
        QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(widget);
        QVERIFY(iface != nullptr && iface->actionInterface() != nullptr);
        QVERIFY2(iface->actionInterface()->actionNames().contains(action), qPrintable(action));
        iface->actionInterface()->doAction(action);
    };

    act(group->itemButton(1), QAccessibleActionInterface::toggleAction());
    QCOMPARE(picks.count(), 1);
    QCOMPARE(group->ItemIndex(), 1);
    // Toggling the chosen item cannot uncheck it: nothing changes, nothing is raised.
    act(group->itemButton(1), QAccessibleActionInterface::toggleAction());
    QCOMPARE(picks.count(), 1);
    QVERIFY(group->itemButton(1)->isChecked());
    act(group->itemButton(2), QAccessibleActionInterface::toggleAction());
    QCOMPARE(picks.count(), 2);
    QCOMPARE(group->ItemIndex(), 2);
    QVERIFY(!group->itemButton(1)->isChecked());
    // A mouse click after an action still raises once.
    QRadioButton* first = group->itemButton(0);
    QTest::mouseClick(first, Qt::LeftButton, {}, QPoint(6, first->height() / 2));
    QCOMPARE(picks.count(), 3);
    QCOMPARE(group->ItemIndex(), 0);

    act(button, QAccessibleActionInterface::pressAction());
    QTRY_COMPARE(presses.count(), 1);
    QTest::qWait(300);  // the press shows for a moment, then clicks; once
    QCOMPARE(presses.count(), 1);
}

using Runs = QList<QPair<int, int>>;

void WidgetsTest::rowSelectionKeepsExactRuns_data() {
    // Steps: "s3-5" selects rows 3..5, "d4-4" deselects, "t7" toggles; runs are [first, end).
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<Runs>("runs");
    QTest::newRow("touching runs merge") << QStringList{"s0-2", "s3-4"} << Runs{{0, 5}};
    QTest::newRow("apart by one stay two") << QStringList{"s0-2", "s4-4"} << Runs{{0, 3}, {4, 5}};
    QTest::newRow("a span bridging two runs")
        << QStringList{"s0-1", "s5-6", "s9-9", "s2-5"} << Runs{{0, 7}, {9, 10}};
    QTest::newRow("given backwards") << QStringList{"s6-2"} << Runs{{2, 7}};
    QTest::newRow("deselecting a middle splits")
        << QStringList{"s0-9", "d4-5"} << Runs{{0, 4}, {6, 10}};
    QTest::newRow("deselecting across runs")
        << QStringList{"s0-2", "s5-7", "d2-5"} << Runs{{0, 2}, {6, 8}};
    QTest::newRow("toggling an edge off") << QStringList{"s3-6", "t6", "t3"} << Runs{{4, 6}};
    QTest::newRow("toggling beside an edge joins")
        << QStringList{"s3-6", "t7", "t2"} << Runs{{2, 8}};
    QTest::newRow("toggling the gap between two runs")
        << QStringList{"s0-2", "s4-5", "t3"} << Runs{{0, 6}};
    QTest::newRow("toggling a lone row off leaves nothing") << QStringList{"t4", "t4"} << Runs{};
}

void WidgetsTest::rowSelectionKeepsExactRuns() {
    QFETCH(QStringList, steps);
    QFETCH(Runs, runs);
    armilo::ui::RowSelection selection;
    for (const QString& step : steps) {
        const QStringList rows = step.mid(1).split('-');
        const int first = rows[0].toInt();
        const int last = rows.value(1, rows[0]).toInt();
        if (step[0] == 's') selection.select(first, last);
        if (step[0] == 'd') selection.deselect(first, last);
        if (step[0] == 't') selection.toggle(first);
    }
    Runs got;
    for (const auto& [first, end] : selection.runs()) got.push_back({first, end});
    QCOMPARE(got, runs);
    int count = 0;
    for (const auto& [first, end] : runs) count += end - first;
    QCOMPARE(selection.count(), count);
}

void WidgetsTest::reportListKeepsEveryCell() {
    ReportList list({{"c0", 30}, {"c1", 55}, {"c2", 55}});
    QList<QStringList> block(5000, QStringList{"x", "y"});
    list.appendRows(block);
    list.appendRows(block);
    list.appendRows({{"m", "n", "beyond the last column"}, {""}, {"p"}});
    list.appendRows({});
    QCOMPARE(list.rowCount(), 10003);

    // The first column never holds text; a row shorter than the columns leaves the rest empty.
    QCOMPARE(list.cell(10000, 0), QString());
    QCOMPARE(list.cell(10000, 1), QString("m"));
    QCOMPARE(list.cell(10000, 2), QString("n"));
    QCOMPARE(list.cell(10001, 1), QString());
    QCOMPARE(list.cell(10002, 1), QString("p"));
    QCOMPARE(list.cell(10002, 2), QString());
    QCOMPARE(list.cell(0, 1), QString("x"));
    QCOMPARE(list.cell(9999, 2), QString("y"));
    // Outside the rows and columns there is nothing, not a neighbour's text.
    QCOMPARE(list.cell(10000, 3), QString());
    QCOMPARE(list.cell(10001, 2), QString());
    QCOMPARE(list.cell(10003, 1), QString());
    QCOMPARE(list.cell(-1, 1), QString());
    QCOMPARE(list.cell(0, -1), QString());
}

void WidgetsTest::reportListShowsEachNewBlock() {
    ReportList list({{"c0", 30}, {"c1", 55}, {"c2", 55}});
    list.resize(200, 300);
    list.show();
    QVERIFY(QTest::qWaitForWindowExposed(&list));
    QScrollBar* bar = list.verticalScrollBar();
    const auto firstRowShown = [&](int row) {
        const int shown = list.viewport()->height() / list.rowHeight();
        return row >= bar->value() && row < bar->value() + shown;
    };

    // An empty list shows its first rows at once, from the top.
    list.appendRows({{"a"}, {"b"}});
    QCOMPARE(bar->value(), 0);
    QCOMPARE(bar->maximum(), 0);

    // A block that starts among the rows on show moves nothing.
    list.appendRows(QList<QStringList>(10000, QStringList{"x"}));
    const int shown = list.viewport()->height() / list.rowHeight();
    QCOMPARE(bar->maximum(), 10002 - shown);
    QCOMPARE(bar->value(), 0);

    // One that starts below them, from the end or from higher up, is scrolled into view.
    QTest::keyClick(&list, Qt::Key_End);
    QCOMPARE(bar->value(), bar->maximum());
    list.appendRows(QList<QStringList>(15, QStringList{"y"}));
    QVERIFY(firstRowShown(10002));
    QCOMPARE(bar->value(), bar->maximum());

    QTest::keyClick(&list, Qt::Key_Home);
    QCOMPARE(bar->value(), 0);
    list.appendRows(QList<QStringList>(15, QStringList{"z"}));
    QVERIFY(firstRowShown(10017));
    QCOMPARE(list.cell(10017, 1), QString("z"));
}

namespace {

// A widget's picture read in the widget's own coordinates: at a screen scale of 2 it holds
// four pixels for each of the widget's.
struct Picture {
    QImage image;
    explicit Picture(QWidget* widget) : image(widget->grab().toImage()) {}
    double ratio() const { return image.devicePixelRatio(); }
    QColor at(QPoint point) const { return image.pixelColor((QPointF(point) * ratio()).toPoint()); }
    // The picture's pixels under the widget's `block`.
    QRect pixelsOf(const QRect& block) const {
        return QRectF(QPointF(block.topLeft()) * ratio(), QSizeF(block.size()) * ratio())
            .toAlignedRect();
    }
};

// Whether the block holds a pixel darker than the background: text, not grid or blank.
bool HasInk(const Picture& picture, const QRect& block) {
    const QRect pixels = picture.pixelsOf(block);
    for (int y = pixels.top(); y <= pixels.bottom(); ++y)
        for (int x = pixels.left(); x <= pixels.right(); ++x)
            if (qGray(picture.image.pixel(x, y)) < 80) return true;
    return false;
}

}  // namespace

void WidgetsTest::reportListPaintsTheRowsInView() {
    ReportList list({{"c0", 30}, {"c1", 60}, {"c2", 60}});
    list.resize(200, 300);
    list.show();
    QVERIFY(QTest::qWaitForWindowExposed(&list));
    // Only the last row and a row one screen above it hold text.
    QList<QStringList> rows(500, QStringList{});
    rows[480] = QStringList{"WW"};
    rows[499] = QStringList{"", "WW"};
    list.appendRows(rows);
    // Ctrl moves the current row without selecting it, so the rows keep their plain colours.
    QTest::keyClick(&list, Qt::Key_End, Qt::ControlModifier);
    list.clearFocus();  // the focus frame is ink too; here only the texts count

    const Picture image(list.viewport());
    const int height = list.rowHeight();
    const auto cellAt = [&](int row, int column) {
        const int x = column == 0 ? 0 : column == 1 ? 30 : 90;
        const int width = column == 0 ? 30 : 60;
        return QRect(x, (row - list.verticalScrollBar()->value()) * height, width - 1, height - 1);
    };
    QVERIFY(HasInk(image, cellAt(499, 2)));
    QVERIFY(!HasInk(image, cellAt(499, 1)));
    QVERIFY(!HasInk(image, cellAt(499, 0)));
    QVERIFY(!HasInk(image, cellAt(498, 1)));
    QVERIFY(!HasInk(image, cellAt(498, 2)));
    // Under the last row and right of the last column there are no grid lines.
    const QSize size = list.viewport()->size();
    const QColor blank = image.at(QPoint(size.width() - 1, size.height() - 1));
    const QRect lastRow = cellAt(499, 2);
    QVERIFY(image.at(QPoint(lastRow.right() + 1, lastRow.center().y())) != blank);
    QVERIFY(image.at(QPoint(lastRow.center().x(), lastRow.bottom() + 1)) != blank);
    QCOMPARE(image.at(QPoint(lastRow.right() + 3, lastRow.center().y())), blank);
    if (lastRow.bottom() + 3 < size.height())
        QCOMPARE(image.at(QPoint(lastRow.center().x(), lastRow.bottom() + 3)), blank);

    QTest::keyClick(&list, Qt::Key_PageUp, Qt::ControlModifier);
    const Picture above(list.viewport());
    const int top = list.verticalScrollBar()->value();
    QVERIFY(top <= 480 && 480 < top + list.viewport()->height() / height);
    QVERIFY(HasInk(above, cellAt(480, 1)));
}

namespace {

// A shown list of `rows` one-text rows, in blocks of 15 (the last one shorter).
struct SelectionFixture {
    ReportList list{{{"c0", 30}, {"c1", 60}, {"c2", 60}}};
    explicit SelectionFixture(int rows) {
        list.resize(200, 300);
        list.show();
        for (int first = 0; first < rows; first += 15) {
            QList<QStringList> block;
            for (int r = first; r < std::min(rows, first + 15); ++r)
                block.push_back({QString::number(r)});
            list.appendRows(block, {0, "f", "L", "T", "M", QString("block %1").arg(first), {}});
        }
        list.verticalScrollBar()->setValue(0);  // each append brought its block into view
    }
    QPoint rowPoint(int row) const {
        return {list.columnWidth(0) + 5, list.rowRect(row).center().y()};
    }
};

}  // namespace

void WidgetsTest::reportListSelectsLikeADesktopList_data() {
    // Steps: "3" a click on row 3, "c3" Ctrl+click, "s3" Shift+click, "cs3" both, "below" a
    // click well under the rows ("sbelow" with Shift), "under" a click one pixel under the last
    // row; keys "Down", "sDown" (Shift), "cDown" (Ctrl), "csDown" (both), "Space", "cSpace",
    // "Home", "End", "PageDown", "cA" (Ctrl+A).
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QList<int>>("selected");
    QTest::addColumn<int>("current");
    QTest::newRow("click selects that row alone") << QStringList{"3", "5"} << QList<int>{5} << 5;
    QTest::newRow("ctrl+click toggles")
        << QStringList{"3", "c5", "c7", "c3"} << QList<int>{5, 7} << 3;
    QTest::newRow("shift+click spans from the anchor")
        << QStringList{"3", "s6", "s1"} << QList<int>{1, 2, 3} << 1;
    QTest::newRow("ctrl+shift+click adds a span")
        << QStringList{"1", "c5", "cs7"} << QList<int>{1, 5, 6, 7} << 7;
    QTest::newRow("arrows move the selected row")
        << QStringList{"3", "Down", "Down", "Up"} << QList<int>{4} << 4;
    QTest::newRow("shift+arrows span from the anchor")
        << QStringList{"3", "sDown", "sDown", "sUp", "sUp", "sUp"} << QList<int>{2, 3} << 2;
    QTest::newRow("ctrl+arrows move only the current row, ctrl+space toggles it")
        << QStringList{"3", "cDown", "cDown", "cSpace"} << QList<int>{3, 5} << 5;
    QTest::newRow("keys stop at the ends") << QStringList{"Home", "Up", "Up"} << QList<int>{0} << 0;
    QTest::newRow("end, then shift+home spans everything")
        << QStringList{"3", "End", "sHome"} << QList<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9} << 0;
    QTest::newRow("ctrl+a selects every row, the current row stays")
        << QStringList{"4", "cA"} << QList<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9} << 4;
    QTest::newRow("a click under the rows clears")
        << QStringList{"3", "c4", "below"} << QList<int>{} << 4;
    QTest::newRow("a click one pixel under the last row clears")
        << QStringList{"9", "under"} << QList<int>{} << 9;
    QTest::newRow("shift+click under the rows spans nothing, keeps the selection")
        << QStringList{"3", "s5", "sbelow"} << QList<int>{3, 4, 5} << 5;
    QTest::newRow("ctrl+space on a selected row deselects it")
        << QStringList{"3", "c5", "cSpace"} << QList<int>{3} << 5;
    QTest::newRow("space adds the current row, as item views do")
        << QStringList{"3", "c6", "cDown", "Space"} << QList<int>{3, 6, 7} << 7;
    QTest::newRow("ctrl+shift+arrows add a span, keep the rest")
        << QStringList{"1", "c5", "csDown", "csDown"} << QList<int>{1, 5, 6, 7} << 7;
    QTest::newRow("page down with no current row: the last row in view")
        << QStringList{"PageDown"} << QList<int>{9} << 9;
}

void WidgetsTest::reportListSelectsLikeADesktopList() {
    QFETCH(QStringList, steps);
    QFETCH(QList<int>, selected);
    QFETCH(int, current);
    SelectionFixture fixture(10);
    ReportList& list = fixture.list;
    list.setFocus();
    const QMap<QString, Qt::Key> keys = {{"Down", Qt::Key_Down},        {"Up", Qt::Key_Up},
                                         {"Home", Qt::Key_Home},        {"End", Qt::Key_End},
                                         {"Space", Qt::Key_Space},      {"A", Qt::Key_A},
                                         {"PageDown", Qt::Key_PageDown}};
    for (QString step : steps) {
        Qt::KeyboardModifiers modifiers;
        if (step == "below" || step == "sbelow" || step == "under") {
            const int y = step == "under" ? list.rowRect(list.rowCount() - 1).bottom() + 1
                                          : list.viewport()->height() - 2;
            QTest::mouseClick(list.viewport(), Qt::LeftButton,
                              step == "sbelow" ? Qt::ShiftModifier : Qt::NoModifier, QPoint(40, y));
            continue;
        }
        if (step.startsWith("cs"))
            modifiers = Qt::ControlModifier | Qt::ShiftModifier, step.remove(0, 2);
        else if (step.startsWith('c'))
            modifiers = Qt::ControlModifier, step.remove(0, 1);
        else if (step.startsWith('s'))
            modifiers = Qt::ShiftModifier, step.remove(0, 1);
        bool isRow = false;
        const int row = step.toInt(&isRow);
        if (isRow)
            QTest::mouseClick(list.viewport(), Qt::LeftButton, modifiers, fixture.rowPoint(row));
        else
            QTest::keyClick(&list, keys.value(step), modifiers);
    }
    QCOMPARE(list.selectedRows(), selected);
    QCOMPARE(list.currentRow(), current);
}

void WidgetsTest::reportListPaintsTheSelectionAcrossTheRow() {
    SelectionFixture fixture(40);
    ReportList& list = fixture.list;
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, fixture.rowPoint(2));
    QTest::keyClick(&list, Qt::Key_PageDown, Qt::ShiftModifier);  // down a page, scrolled
    const int current = list.currentRow();
    QVERIFY(current > list.viewport()->height() / list.rowHeight());
    QVERIFY(list.viewport()->rect().contains(list.rowRect(current)));

    const Picture image(list.viewport());
    const QColor highlight = list.palette().color(QPalette::Active, QPalette::Highlight);
    const QColor base = list.palette().color(QPalette::Base);
    const int firstShown = list.rowAt(QPoint(1, 1));
    for (int row : {current - 1, current + 1}) {
        // The empty first column takes the highlight too: the whole row is selected.
        const QPoint inFirstColumn(10, list.rowRect(row).center().y());
        QCOMPARE(image.at(inFirstColumn), row < current + 1 ? highlight : base);
    }
    QVERIFY(firstShown > 2);
}

void WidgetsTest::reportListKeepsSelectionAndBlocksUntilCleared() {
    SelectionFixture fixture(30);
    ReportList& list = fixture.list;
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, fixture.rowPoint(14));
    QTest::keyClick(&list, Qt::Key_A, Qt::ControlModifier);
    QCOMPARE(list.selection().count(), 30);

    list.appendRows({{"a"}, {"b"}}, {3, "g", "L2", "D", "II", "block 30", {}});
    QCOMPARE(list.selection().count(), 30);  // an append keeps the selection, and adds none
    QVERIFY(!list.isRowSelected(30));
    QCOMPARE(list.currentRow(), 14);

    const struct {
        int row, first, count;
        QString description;
    } blocks[] = {{0, 0, 15, "block 0"},   {14, 0, 15, "block 0"}, {15, 15, 15, "block 15"},
                  {31, 30, 2, "block 30"}, {32, -1, 0, ""},        {-1, -1, 0, ""}};
    for (const auto& expected : blocks) {
        const ReportBlock block = list.blockOf(expected.row);
        QCOMPARE(block.firstRow, expected.first);
        QCOMPARE(block.rowCount, expected.count);
        QCOMPARE(block.source.description, expected.description);
    }
    QCOMPARE(list.blockOf(31).source.family, 3);
    QCOMPARE(list.subItems(31), QStringList{"b"});

    QSignalSpy changed(&list, &ReportList::selectionChanged);
    list.clear();
    QCOMPARE(changed.count(), 1);
    QCOMPARE(list.rowCount(), 0);
    QCOMPARE(list.selection().count(), 0);
    QCOMPARE(list.currentRow(), -1);
    QCOMPARE(list.blockOf(0).firstRow, -1);
    QCOMPARE(list.verticalScrollBar()->maximum(), 0);
    QCOMPARE(list.columnCaption(2), QString("c2"));
    QTest::keyClick(&list, Qt::Key_Down);  // nothing to move to, nothing breaks
    list.appendRows({{"x"}});
    QCOMPARE(list.blockOf(0).firstRow, 0);
    QCOMPARE(list.cell(0, 1), QString("x"));
}

void WidgetsTest::reportListContextMenuIsForTheRowAtHand() {
    SelectionFixture fixture(10);
    ReportList& list = fixture.list;
    QList<int> rowsAsked;
    connect(&list, &ReportList::contextMenuAboutToShow, &list, [&](QMenu* menu, int row) {
        rowsAsked << row;
        menu->addAction("entry");
    });
    const auto openMenus = [] {
        int open = 0;
        for (QWidget* widget : QApplication::topLevelWidgets())
            if (auto* menu = qobject_cast<QMenu*>(widget); menu && menu->isVisible()) {
                ++open;
                menu->close();
            }
        return open;
    };

    // A right click on a row outside the selection selects it first, then asks for its menu.
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, fixture.rowPoint(2));
    QTest::mouseClick(list.viewport(), Qt::LeftButton, Qt::ShiftModifier, fixture.rowPoint(4));
    const QPoint onRow6 = fixture.rowPoint(6);
    QTest::mousePress(list.viewport(), Qt::RightButton, {}, onRow6);
    QContextMenuEvent byMouse(QContextMenuEvent::Mouse, onRow6,
                              list.viewport()->mapToGlobal(onRow6));
    QApplication::sendEvent(list.viewport(), &byMouse);
    QTest::mouseRelease(list.viewport(), Qt::RightButton, {}, onRow6);
    QCOMPARE(list.selectedRows(), QList<int>{6});
    QCOMPARE(openMenus(), 1);

    // Inside the selection, a right click keeps it.
    QTest::mouseClick(list.viewport(), Qt::LeftButton, Qt::ShiftModifier, fixture.rowPoint(8));
    QTest::mousePress(list.viewport(), Qt::RightButton, {}, fixture.rowPoint(7));
    QCOMPARE(list.selectedRows(), (QList<int>{6, 7, 8}));

    // From the keyboard, the menu is for the current row wherever the mouse is.
    QTest::keyClick(&list, Qt::Key_F10, Qt::ShiftModifier);
    QCOMPARE(openMenus(), 1);
    QContextMenuEvent byKey(QContextMenuEvent::Keyboard, QPoint(1, 1),
                            list.viewport()->mapToGlobal(QPoint(1, 1)));
    QApplication::sendEvent(list.viewport(), &byKey);
    QCOMPARE(openMenus(), 1);
    QCOMPARE(rowsAsked, (QList<int>{6, 8, 8}));

    // Under the rows there is no row; with no entry given, no menu opens.
    list.disconnect(&list);
    QCOMPARE(list.showContextMenu(-1, QPoint()), nullptr);
    QCOMPARE(list.rowAt(QPoint(40, list.viewport()->height() - 2)), -1);
}

void WidgetsTest::reportListIsAnAccessibleTable() {
    SelectionFixture fixture(20);
    ReportList& list = fixture.list;
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(&list);
    QVERIFY(iface != nullptr);
    QCOMPARE(iface->role(), QAccessible::Table);
    QAccessibleTableInterface* table = iface->tableInterface();
    QVERIFY(table != nullptr);
    QCOMPARE(table->rowCount(), 20);
    QCOMPARE(table->columnCount(), 3);
    QCOMPARE(table->columnDescription(2), QString("c2"));

    QAccessibleInterface* cell = table->cellAt(16, 1);
    QVERIFY(cell != nullptr);
    QCOMPARE(cell->role(), QAccessible::Cell);
    QCOMPARE(cell->text(QAccessible::Name), QString("16"));
    QCOMPARE(cell->text(QAccessible::Description), QString("block 15"));
    QCOMPARE(table->cellAt(16, 1), cell);  // one interface a cell, not one a question
    const QList<QAccessibleInterface*> headers = cell->tableCellInterface()->columnHeaderCells();
    QCOMPARE(headers.size(), 1);
    QCOMPARE(headers[0]->role(), QAccessible::ColumnHeader);
    QCOMPARE(headers[0]->text(QAccessible::Name), QString("c1"));
    QCOMPARE(iface->child(iface->indexOfChild(cell)), cell);
    QCOMPARE(iface->childCount(), (20 + 1) * 3);  // the headers, then every cell

    // Where the cell is drawn, on screen: its row (here below the view), its column's place.
    // Ten rows high, whatever the font makes a row, so row 16 is below the view.
    const int height = list.rowRect(0).height();
    list.resize(list.width(), list.height() - list.viewport()->height() + 10 * height);
    QVERIFY(16 * height >= list.viewport()->height());
    const QPoint topLeft = list.viewport()->mapToGlobal(QPoint(30, 16 * height));
    QCOMPARE(cell->rect(), QRect(topLeft, QSize(60, height)));
    QAccessibleInterface* shown = table->cellAt(5, 2);
    QCOMPARE(shown->rect(),
             QRect(list.viewport()->mapToGlobal(QPoint(90, 5 * height)), QSize(60, height)));
    QCOMPARE(iface->childAt(shown->rect().center().x(), shown->rect().center().y()), shown);
    // Its text through the Text interface, as a reader reads it letter by letter.
    QAccessibleTextInterface* text = cell->textInterface();
    QVERIFY(text != nullptr);
    QCOMPARE(text->text(0, -1), QString("16"));
    QCOMPARE(text->characterCount(), 2);
    QCOMPARE(text->text(1, 2), QString("6"));
    QVERIFY(cell->rect().contains(text->characterRect(1)));
    QCOMPARE(text->offsetAtPoint(text->characterRect(1).center()), 1);
    QCOMPARE(text->characterRect(2), QRect());

    // The bridge asks cellAt(0, column) for a header and reads whatever it is given: outside
    // the rows it is the column's header, outside the columns a cell that is nowhere.
    QCOMPARE(table->cellAt(20, 1), headers[0]);
    QAccessibleInterface* nowhere = table->cellAt(3, 3);
    QVERIFY(nowhere != nullptr && nowhere->tableCellInterface() != nullptr);
    QVERIFY(nowhere->state().invalid);
    QCOMPARE(nowhere->tableCellInterface()->columnExtent(), 1);
    QCOMPARE(iface->indexOfChild(nowhere), -1);

    list.setCurrentRow(16);
    QVERIFY(table->isRowSelected(16));
    QCOMPARE(table->selectedRows(), QList<int>{16});
    QCOMPARE(table->selectedCellCount(), 3);
    QCOMPARE(table->selectedCells().size(), 3);
    QVERIFY(cell->state().selected);
    // Focus: the current row's cell, and not the table as well.
    QVERIFY(!cell->state().focused);
    list.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&list));
    list.setFocus();
    QVERIFY(list.hasFocus());
    QCOMPARE(iface->focusChild(), cell);
    QVERIFY(cell->state().focused);
    QVERIFY(!iface->state().focused);
    QVERIFY(!table->cellAt(16, 2)->state().focused);
    QVERIFY(table->selectRow(3));  // what a screen reader asks for, the list does
    QCOMPARE(list.selectedRows(), QList<int>{3});

    list.clear();
    QCOMPARE(table->rowCount(), 0);
    QCOMPARE(iface->childCount(), 3);
    QCOMPARE(table->cellAt(0, 1)->role(), QAccessible::ColumnHeader);
    QCOMPARE(table->cellAt(0, 1)->tableCellInterface()->columnHeaderCells().value(0)->text(
                 QAccessible::Name),
             QString("c1"));
    list.appendRows({{"new"}});
    QCOMPARE(table->cellAt(0, 1)->text(QAccessible::Name), QString("new"));
    QCOMPARE(table->cellAt(0, 1)->text(QAccessible::Description), QString());
}

QTEST_MAIN(WidgetsTest)
#include "widgets_test.moc"
