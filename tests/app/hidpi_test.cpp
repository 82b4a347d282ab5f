// The window on a screen that scales it (QT_SCALE_FACTOR or QT_SCREEN_SCALE_FACTORS set to 2 by
// the test's environment): every control at its stored place and size in logical pixels, every
// text within its control, a window icon drawn for the larger size, and a picture of the window
// at that scale kept in ARMILO_ARTEFACTS.
#include <QApplication>
#include <QFontMetricsF>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStyleOptionButton>
#include <QTabBar>
#include <QTabWidget>
#include <QtTest>
#include <memory>

#include "main_window/gammes_layout.h"
#include "main_window/gammes_window.h"
#include "report_list/report_list.h"
#include "selection/catalogue.h"
#include "widgets/edit_box.h"
#include "widgets/radio_group.h"
#include "window_fixture.h"

using armilo::ui::EditBox;
using armilo::ui::RadioGroup;
using armilo::ui::ReportList;

class HiDpiTest : public QObject, armilo::ui_test::WindowFixture {
    Q_OBJECT

  private slots:
    void init();
    void cleanup();
    void screenScalesTheWindow();
    void controlsKeepTheirStoredPlaces();
    void noTextIsWiderThanItsControl();
    void windowIconHasTheScaledSize();

  private:
    void fillEveryText();
    // Notes `text` of `owner` if it needs more than `room` logical pixels in `font`.
    void checkFits(const QString& owner, const QFont& font, const QString& text, qreal room);

    QStringList tooWide_;
};

void HiDpiTest::init() {
    QVERIFY(openWindow());
    tooWide_.clear();
}

void HiDpiTest::cleanup() { closeWindow(); }

void HiDpiTest::screenScalesTheWindow() {
    // Without this the other checks would pass at scale 1 and prove nothing.
    QCOMPARE(window_->devicePixelRatio(), 2.0);
}

// Every control of the stored layout by name, with its stored rectangle.
QList<QPair<QString, QRect>> StoredPlaces() {
    using gammes_layout::Tables;
    const auto text = [](std::string_view name) {
        return QString::fromUtf8(name.data(), qsizetype(name.size()));
    };
    const auto rect = [](const gammes_layout::Place& p) {
        return QRect(p.left, p.top, p.width, p.height);
    };
    QList<QPair<QString, QRect>> places;
    for (const auto& label : Tables::kLabels) places.append({text(label.name), rect(label.place)});
    for (const auto& group : Tables::kGroups) places.append({text(group.name), rect(group.place)});
    places.append({text(Tables::kPages.name), rect(Tables::kPages.place)});
    places.append({text(Tables::kSummaryButton.name), rect(Tables::kSummaryButton.place)});
    for (const auto& family : Tables::kFamilies) {
        places.append({text(family.box.name), rect(family.box.place)});
        places.append({text(family.button.name), rect(family.button.place)});
    }
    for (const auto& family : armilo::Families())
        places.append({text(family.groupName), rect(Tables::kFamilyGroupPlace)});
    places.append({text(Tables::kReport.name), rect(Tables::kReport.place)});
    return places;
}

void HiDpiTest::controlsKeepTheirStoredPlaces() {
    const auto& outer = gammes_layout::Tables::kWindow.outer;
    // The stored size is the outer one, frame included.
    QCOMPARE(window_->frameGeometry().size(), QSize(outer.width, outer.height));
    for (const auto& [name, stored] : StoredPlaces()) {
        auto* control = window_->findChild<QWidget*>(name);
        QVERIFY2(control != nullptr, qPrintable(name));
        const QRect now = control->geometry();
        // A label may grow to fit its caption, from its stored top-left corner.
        const bool fits = qobject_cast<QLabel*>(control) != nullptr
                              ? now.topLeft() == stored.topLeft() &&
                                    now.width() >= stored.width() && now.height() >= stored.height()
                              : now == stored;
        QVERIFY2(fits, qPrintable(QString("%1 at %2,%3 %4x%5")
                                      .arg(name)
                                      .arg(now.x())
                                      .arg(now.y())
                                      .arg(now.width())
                                      .arg(now.height())));
    }
}

void HiDpiTest::fillEveryText() {
    // The longest summary lines and a block of mode rows: tonic D, mode II, a scale per family.
    auto pick = [](RadioGroup* group, int index) {
        QRadioButton* button = group->itemButton(index);
        QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(6, button->height() / 2));
    };
    pick(window_->findChild<RadioGroup*>("RGtonalite"), 1);
    pick(window_->findChild<RadioGroup*>("RGmodalite"), 1);
    auto* pages = window_->findChild<QTabWidget*>("PCgamma");
    for (int k = 0; k < pages->count(); ++k) {
        pages->setCurrentIndex(k);
        auto* group = pages->widget(k)->findChild<RadioGroup*>();
        if (group->Items().size() > 1) pick(group, int(group->Items().size()) - 2);
    }
    pages->setCurrentIndex(1);
    QTest::mouseClick(window_->findChild<QPushButton*>("Baffiche"), Qt::LeftButton);
    QTest::mouseClick(window_->findChild<QPushButton*>("Bdiaton2"), Qt::LeftButton);
}

void HiDpiTest::checkFits(const QString& owner, const QFont& font, const QString& text,
                          qreal room) {
    const qreal needed = QFontMetricsF(font).horizontalAdvance(text);
    if (needed > room)
        tooWide_ << QString("%1 « %2 »: %3 > %4").arg(owner, text).arg(needed).arg(room);
}

void HiDpiTest::noTextIsWiderThanItsControl() {
    fillEveryText();
    QStyle* style = window_->style();

    for (QLabel* label : window_->findChildren<QLabel*>())
        checkFits(label->objectName(), label->font(), label->text(), label->contentsRect().width());

    for (QPushButton* button : window_->findChildren<QPushButton*>()) {
        QStyleOptionButton option;
        option.initFrom(button);
        const QRect room = style->subElementRect(QStyle::SE_PushButtonContents, &option, button);
        checkFits(button->objectName(), button->font(), button->text(), room.width());
    }

    for (RadioGroup* group : window_->findChildren<RadioGroup*>()) {
        checkFits(group->objectName(), group->font(), group->title(), group->width());
        for (int i = 0; i < group->Items().size(); ++i) {
            QRadioButton* item = group->itemButton(i);
            QStyleOptionButton option;
            option.initFrom(item);
            const QRect room = style->subElementRect(QStyle::SE_RadioButtonContents, &option, item);
            checkFits(group->objectName(), item->font(), item->text(), room.width());
        }
    }

    for (EditBox* edit : window_->findChildren<EditBox*>()) {
        // QLineEdit keeps two pixels on each side of its text inside the frame.
        const int frame = style->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, edit);
        checkFits(edit->objectName(), edit->font(), edit->text(),
                  edit->contentsRect().width() - 2 * frame - 4);
    }

    QTabBar* tabs = window_->findChild<QTabWidget*>("PCgamma")->tabBar();
    for (int i = 0; i < tabs->count(); ++i)
        checkFits("PCgamma", tabs->font(), tabs->tabText(i), tabs->tabRect(i).width());

    auto* list = window_->findChild<ReportList*>("ListView1");
    QVERIFY(list->rowCount() > 0);
    for (int column = 0; column < list->model()->columnCount(); ++column) {
        const int room = list->columnWidth(column);
        checkFits("ListView1", list->font(),
                  list->model()->headerData(column, Qt::Horizontal).toString(), room);
        for (int row = 0; row < list->rowCount(); ++row)
            checkFits("ListView1", list->font(), list->cell(row, column), room);
    }

    const QString artefacts = qEnvironmentVariable("ARMILO_ARTEFACTS");
    if (!artefacts.isEmpty()) {
        QDir().mkpath(artefacts);
        const QString file =
            artefacts + "/window-scale2-" + qEnvironmentVariable("ARMILO_SCALE_BY") + ".png";
        QVERIFY(window_->grab().save(file));
    }
    QVERIFY2(tooWide_.isEmpty(), qPrintable(tooWide_.join("\n")));
}

void HiDpiTest::windowIconHasTheScaledSize() {
    // A 32-pixel icon on this screen takes 64 device pixels: an icon set without that size would
    // be blown up from the 32-pixel picture and look blurred.
    const QPixmap pixmap = window_->windowIcon().pixmap(QSize(32, 32), 2.0);
    QCOMPARE(pixmap.size(), QSize(64, 64));
    QCOMPARE(window_->windowIcon().pixmap(QSize(32, 32), 1.0).size(), QSize(32, 32));
}

QTEST_MAIN(HiDpiTest)
#include "hidpi_test.moc"
