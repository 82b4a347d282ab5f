// Where the view opens from in the window: the report list's menu, Return on a mode's row, a
// summary box's menu; nothing of it before; one French box when the music font is missing.
#include <QApplication>
#include <QContextMenuEvent>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QtTest>
#include <functional>

#include "commands/click_session.h"
#include "commands/summary.h"
#include "mode_view/mode_view.h"
#include "mode_view/mode_view_control.h"
#include "report_list/report_list.h"
#include "widgets/edit_box.h"
#include "widgets/piano_keyboard.h"
#include "window_fixture.h"

using armilo::ui::ModeView;
using armilo::ui::ModeViewControl;

class ModeViewOpenTest : public QObject, armilo::ui_test::WindowFixture {
    Q_OBJECT

  private slots:
    void init() { QVERIFY(openWindow(Until::Active)); }
    void cleanup() { closeWindow(); }
    void reportRowsOpenTheirMode();
    void summaryBoxOpensItsScale();
    void missingFontNamesThePackage();

  private:
    ModeViewControl* control() const {
        return window_->findChild<ModeViewControl*>(QStringLiteral("modeViewControl"));
    }
    armilo::ui::ReportList* list() const {
        return window_->findChild<armilo::ui::ReportList*>(QStringLiteral("ListView1"));
    }
    void press(const char* name) {
        QTest::mouseClick(window_->findChild<QPushButton*>(QString::fromLatin1(name)),
                          Qt::LeftButton);
    }
    QAction* listEntry(int row, const QString& text) {
        QMenu* menu = list()->showContextMenu(row, list()->mapToGlobal(QPoint(20, 40)));
        if (menu == nullptr) return nullptr;
        QAction* found = nullptr;
        for (QAction* action : menu->actions())
            if (action->text() == text) found = action;
        menu->close();
        return found;
    }
};

void ModeViewOpenTest::reportRowsOpenTheirMode() {
    // Nothing of the view before its first open.
    QVERIFY(control() != nullptr);
    QVERIFY(control()->view() == nullptr);
    QVERIFY(window_->findChild<ModeView*>() == nullptr);
    press("Baffiche");
    press("Bdiaton1");
    armilo::CalculatorState coreState;
    armilo::ClickSession core(coreState);
    core.pressShow();
    const auto modes = core.pressModes(0);
    const QString view = QStringLiteral("Voir ce mode");
    QVERIFY(listEntry(14, view) == nullptr);  // the closing row shows no mode
    QVERIFY(listEntry(-1, view) == nullptr);

    // The formula row of mode II gives mode II.
    QAction* entry = listEntry(3, view);
    QVERIFY(entry != nullptr);
    entry->trigger();
    ModeView* shown = control()->view();
    QVERIFY(shown != nullptr && shown->isVisible());
    QCOMPARE(shown->mode(), modes[1]);
    QCOMPARE(shown->windowTitle(), QStringLiteral("Tonice n° 01, mode II sur ré : dorien"));

    // Return on mode V's row shows it in the same window; on a formula row it does nothing.
    list()->setFocus();
    list()->setCurrentRow(8);
    QTest::keyClick(list(), Qt::Key_Return);
    QCOMPARE(control()->view(), shown);
    QCOMPARE(shown->mode(), modes[4]);
    list()->setCurrentRow(9);
    QTest::keyClick(list(), Qt::Key_Return);
    QCOMPARE(shown->mode(), modes[4]);
    // The keypad's Enter is Return.
    list()->setCurrentRow(12);
    QTest::keyClick(list(), Qt::Key_Enter, Qt::KeypadModifier);
    QCOMPARE(shown->mode(), modes[6]);
    QCOMPARE(window_->findChildren<ModeView*>().size(), 1);
}

void ModeViewOpenTest::summaryBoxOpensItsScale() {
    press("Baffiche");
    auto* box = window_->findChild<armilo::ui::EditBox*>(QStringLiteral("Edit2"));
    // A box a user edited: its notes, as typed, with more signs than the catalogue spells.
    box->setText(QStringLiteral("Tonale  n° 02 -2.. ( III ) x^C+^D^ExF+G A B"));
    bool triggered = false;
    QTimer::singleShot(0, box, [&] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        QVERIFY(menu != nullptr);
        QStringList texts;
        for (QAction* action : menu->actions()) texts << action->text();
        QCOMPARE(texts.mid(0, 2), QStringList({QStringLiteral("Écouter la gamme"),
                                               QStringLiteral("Voir la gamme")}));
        menu->close();
        menu->actions().at(1)->trigger();
        triggered = true;
    });
    QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(5, 5), box->mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(box, &event);
    QVERIFY(triggered);
    ModeView* shown = control()->view();
    QVERIFY(shown != nullptr);
    QCOMPARE(shown->mode().notes, *armilo::SummaryLineNotes(box->text().toStdString()));
    // Two of its notes sound alike: they make no mode, and the title names none.
    QCOMPARE(shown->windowTitle(), QStringLiteral("Tonale n° 02, mode III sur do♯𝄪𝄪"));
    QCOMPARE(shown->subject().modes.size(), 1u);
    // Each key as the notes are written, from octave 4: C with five sharps sounds as F4 (65).
    std::vector<int> keys;
    for (const auto& mark : shown->keyboard()->marks()) keys.push_back(mark.midi);
    QCOMPARE(keys, (std::vector<int>{65, 66, 67, 67, 68, 69, 71, 77}));
}

void ModeViewOpenTest::missingFontNamesThePackage() {
    if (qEnvironmentVariableIsEmpty("ARMILO_MUSIC_FONT")) QSKIP("run with ARMILO_MUSIC_FONT");
    press("Baffiche");
    press("Bdiaton1");
    QStringList boxes;
    std::function<void()> closeBoxes = [&] {
        for (QWidget* top : QApplication::topLevelWidgets()) {
            auto* box = qobject_cast<QMessageBox*>(top);
            if (box != nullptr && box->isVisible()) {
                boxes << box->text();
                box->accept();
            }
        }
    };
    QTimer timer;
    connect(&timer, &QTimer::timeout, this, [&] { closeBoxes(); });
    timer.start(50);
    listEntry(0, QStringLiteral("Voir ce mode"))->trigger();
    listEntry(2, QStringLiteral("Voir ce mode"))->trigger();
    timer.stop();
    QCOMPARE(boxes.size(), 1);
    QVERIFY(boxes.first().contains(QStringLiteral("fonts-oflb-euterpe")));
    // The view opens all the same, its names and keyboard in place.
    QVERIFY(control()->view()->isVisible());
    QCOMPARE(control()->view()->keyboard()->marks().size(), 8u);
}

QTEST_MAIN(ModeViewOpenTest)
#include "mode_view_open_test.moc"
