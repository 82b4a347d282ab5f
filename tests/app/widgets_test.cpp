// The widget layer on its own: radio group picks and the growing report list.
#include <QRadioButton>
#include <QSignalSpy>
#include <QtTest>

#include "widgets/radio_group.h"
#include "widgets/report_list.h"

class WidgetsTest : public QObject {
    Q_OBJECT

  private slots:
    void radioGroupRaisesOnlyForAChangedPick();
    void reportListAppendsABlockAtOnce();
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

void WidgetsTest::reportListAppendsABlockAtOnce() {
    ReportList list({{"c0", 30}, {"c1", 55}, {"c2", 55}});
    QList<QStringList> block(5000, QStringList{"x", "y"});
    list.appendRows(block);
    list.appendRows(block);

    QSignalSpy inserted(list.model(), &QAbstractItemModel::rowsInserted);
    list.appendRows({{"m", "n"}, {""}, {"p"}});
    QCOMPARE(inserted.count(), 1);
    QCOMPARE(inserted.at(0).at(1).toInt(), 10000);
    QCOMPARE(inserted.at(0).at(2).toInt(), 10002);
    QCOMPARE(list.rowCount(), 10003);

    // The first column never holds text; a row shorter than the columns leaves the rest empty.
    QCOMPARE(list.cell(10000, 0), QString());
    QCOMPARE(list.cell(10000, 1), QString("m"));
    QCOMPARE(list.cell(10000, 2), QString("n"));
    QCOMPARE(list.cell(10002, 1), QString("p"));
    QCOMPARE(list.cell(10002, 2), QString());
    QCOMPARE(list.cell(0, 1), QString("x"));
}

QTEST_MAIN(WidgetsTest)
#include "widgets_test.moc"
