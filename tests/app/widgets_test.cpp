// The widget layer on its own: radio group picks and the growing report list.
#include <QImage>
#include <QRadioButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QtTest>

#include "widgets/radio_group.h"
#include "widgets/report_list.h"

using armilo::ui::RadioGroup;
using armilo::ui::ReportList;

class WidgetsTest : public QObject {
    Q_OBJECT

  private slots:
    void radioGroupRaisesOnlyForAChangedPick();
    void reportListKeepsEveryCell();
    void reportListShowsEachNewBlock();
    void reportListPaintsTheRowsInView();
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

// Whether the block holds a pixel darker than the background: text, not grid or blank.
bool HasInk(const QImage& image, const QRect& block) {
    for (int y = block.top(); y <= block.bottom(); ++y)
        for (int x = block.left(); x <= block.right(); ++x)
            if (qGray(image.pixel(x, y)) < 80) return true;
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
    QTest::keyClick(&list, Qt::Key_End);

    const QImage image = list.viewport()->grab().toImage();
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
    const QColor blank = image.pixelColor(image.width() - 1, image.height() - 1);
    const QRect lastRow = cellAt(499, 2);
    QVERIFY(image.pixelColor(lastRow.right() + 1, lastRow.center().y()) != blank);
    QVERIFY(image.pixelColor(lastRow.center().x(), lastRow.bottom() + 1) != blank);
    QCOMPARE(image.pixelColor(lastRow.right() + 3, lastRow.center().y()), blank);
    if (lastRow.bottom() + 3 < image.height())
        QCOMPARE(image.pixelColor(lastRow.center().x(), lastRow.bottom() + 3), blank);

    QTest::keyClick(&list, Qt::Key_PageUp);
    const QImage above = list.viewport()->grab().toImage();
    const int top = list.verticalScrollBar()->value();
    QVERIFY(top <= 480 && 480 < top + list.viewport()->height() / height);
    QVERIFY(HasInk(above, cellAt(480, 1)));
}

QTEST_MAIN(WidgetsTest)
#include "widgets_test.moc"
