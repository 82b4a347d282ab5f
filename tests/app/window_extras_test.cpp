// What the window offers beyond its stored controls, used as a keyboard user uses it: Enter on
// the push buttons, sheets by Ctrl+PageDown / Ctrl+PageUp, the legend and the About box, the
// error box's title and keys, the hint on a click that shows nothing, and `armilo --help`.
#include <QAccessible>
#include <QApplication>
#include <QColorSpace>
#include <QDialog>
#include <QFile>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTextBrowser>
#include <QTimer>
#include <QToolTip>
#include <QtTest>
#include <memory>

#include "main_window/gammes_window.h"
#include "main_window/help_windows.h"
#include "notation/notation.h"
#include "program/command_line.h"
#include "program/help_text.h"
#include "program/startup.h"
#include "program/window_guide.h"
#include "report_list/report_list.h"
#include "shared/app_identity.h"
#include "widgets/edit_box.h"
#include "widgets/form_scroll.h"
#include "widgets/radio_group.h"
#include "window_clicks.h"
#include "window_fixture.h"

using armilo::ui::EditBox;
using armilo::ui::RadioGroup;
using armilo::ui::ReportList;
using namespace armilo::ui_test;

class WindowExtrasTest : public QObject, armilo::ui_test::WindowFixture {
    Q_OBJECT

  private slots:
    void init();
    void cleanup();

    void enterPressesTheFocusedButton_data();
    void enterPressesTheFocusedButton();
    void arrowsStillMoveThroughRadioItems();
    void ctrlPageKeysSwitchSheets_data();
    void ctrlPageKeysSwitchSheets();
    void errorBoxIsTitledArmiloAndClosesByKey_data();
    void errorBoxIsTitledArmiloAndClosesByKey();
    void f1OpensTheLegendWithEverySign();
    void ctrlF1OpensTheAboutBox();
    void toolkitTextsAreFrench();
    void modeTableBeforeAnySummaryExplainsItself();
    void commandLine_data();
    void commandLine();
    void helpListsEveryMenuEntryAndNoControlName();
    void smallClientAreaScrollsTheLayout();
    void everyControlOnShowHasItsOwnName();
    void windowBuiltForAListeningToolShowsItAll();
    void modeRowsAndBoxesSayTheModesName();
    void placeInsideTheWorkArea_data();
    void placeInsideTheWorkArea();
    void windowIconHoldsEveryPicture_data();
    void windowIconHoldsEveryPicture();

  private:
    template <class T>
    T* control(const QString& name) const {
        return &Find<T>(*window_, name);
    }
    void pick(const QString& groupName, const QString& caption) {
        Pick(*control<RadioGroup>(groupName), caption);
    }
    void click(const QString& buttonName) { Press(*control<QPushButton>(buttonName)); }
    // Runs `action`, answering the error box it raises with `key`; returns the box's title.
    QString errorBoxDuring(const std::function<void()>& action, Qt::Key key);
};

void WindowExtrasTest::init() { QVERIFY(openWindow(Until::Active)); }

void WindowExtrasTest::cleanup() { closeWindow(); }

void WindowExtrasTest::enterPressesTheFocusedButton_data() {
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("key");
    QTest::addColumn<bool>("keypad");
    QTest::addColumn<QString>("edit1");  // Edit1 after the key
    QTest::addColumn<int>("rows");       // list rows after the key
    const QString summary = "Tonice  n° 01 .00. ( I )  C D E F G A B";
    QTest::newRow("Return on 4") << "Baffiche" << int(Qt::Key_Return) << false << summary << 0;
    QTest::newRow("keypad Enter on 4") << "Baffiche" << int(Qt::Key_Enter) << true << summary << 0;
    // The report button goes after a summary, clicked first with the mouse.
    QTest::newRow("Return on 5") << "Bdiaton1" << int(Qt::Key_Return) << false << summary << 15;
    QTest::newRow("keypad Enter on 5") << "Bdiaton1" << int(Qt::Key_Enter) << true << summary << 15;
}

void WindowExtrasTest::enterPressesTheFocusedButton() {
    QFETCH(QString, button);
    QFETCH(int, key);
    QFETCH(bool, keypad);
    QFETCH(QString, edit1);
    QFETCH(int, rows);
    if (button.startsWith("Bdiaton")) click("Baffiche");
    auto* target = control<QPushButton>(button);
    target->setFocus();
    QTest::keyClick(target, Qt::Key(key), keypad ? Qt::KeypadModifier : Qt::NoModifier);
    QCOMPARE(control<EditBox>("Edit1")->text(), edit1);
    QCOMPARE(control<ReportList>("ListView1")->rowCount(), rows);

    // Held down, the key presses once, as Space does.
    QKeyEvent repeat(QEvent::KeyPress, key, keypad ? Qt::KeypadModifier : Qt::NoModifier, {},
                     /*autorep=*/true);
    QApplication::sendEvent(target, &repeat);
    QCOMPARE(control<ReportList>("ListView1")->rowCount(), rows);
}

void WindowExtrasTest::arrowsStillMoveThroughRadioItems() {
    pick("RGtonalite", "C");
    QRadioButton* c = control<RadioGroup>("RGtonalite")->itemButton(0);
    QTest::keyClick(c, Qt::Key_Down);
    QCOMPARE(control<RadioGroup>("RGtonalite")->ItemIndex(), 1);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);  // no button: nothing moves
    QCOMPARE(control<RadioGroup>("RGtonalite")->ItemIndex(), 1);
    QCOMPARE(window_->state().TonicIndex, 2);
}

void WindowExtrasTest::ctrlPageKeysSwitchSheets_data() {
    QTest::addColumn<QString>("from");  // the control with the focus; "" for the tab bar
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("presses");
    QTest::addColumn<int>("sheet");
    QTest::newRow("next from an item") << "RGtone" << int(Qt::Key_PageDown) << 1 << 1;
    QTest::newRow("next from the tabs") << "" << int(Qt::Key_PageDown) << 2 << 2;
    QTest::newRow("previous wraps to the last") << "" << int(Qt::Key_PageUp) << 1 << 6;
    QTest::newRow("next wraps to the first") << "RGtone" << int(Qt::Key_PageDown) << 7 << 0;
    // Outside the page control too.
    QTest::newRow("from the tonic group") << "RGtonalite" << int(Qt::Key_PageDown) << 1 << 1;
    QTest::newRow("from « 4 »") << "Baffiche" << int(Qt::Key_PageUp) << 2 << 5;
    QTest::newRow("from a box") << "Edit2" << int(Qt::Key_PageDown) << 3 << 3;
    QTest::newRow("from the table") << "ListView1" << int(Qt::Key_PageUp) << 1 << 6;
}

void WindowExtrasTest::ctrlPageKeysSwitchSheets() {
    QFETCH(QString, from);
    QFETCH(int, key);
    QFETCH(int, presses);
    QFETCH(int, sheet);
    auto* pages = control<QTabWidget>("PCgamma");
    QWidget* start = static_cast<QWidget*>(pages->tabBar());
    if (auto* group = window_->findChild<RadioGroup*>(from))
        start = group->itemButton(0);
    else if (!from.isEmpty())
        start = control<QWidget>(from);
    start->setFocus();
    QVERIFY(start->hasFocus());
    for (int i = 0; i < presses; ++i)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key(key), Qt::ControlModifier);
    QCOMPARE(pages->currentIndex(), sheet);
    // The focus stays where it was (on the sheet in front), so the next press works too.
    QVERIFY(from.isEmpty() || from == "RGtone" ? pages->isAncestorOf(QApplication::focusWidget())
                                               : QApplication::focusWidget() == start);
}

QString WindowExtrasTest::errorBoxDuring(const std::function<void()>& action, Qt::Key key) {
    const QList<ErrorBox> boxes =
        AnswerErrorBoxes(action, [key](QMessageBox& box) { QTest::keyClick(&box, key); });
    return boxes.size() == 1 ? boxes[0].title : QString("(%1 boxes)").arg(boxes.size());
}

void WindowExtrasTest::errorBoxIsTitledArmiloAndClosesByKey_data() {
    QTest::addColumn<int>("key");
    QTest::newRow("Enter") << int(Qt::Key_Return);
    QTest::newRow("Escape") << int(Qt::Key_Escape);
}

void WindowExtrasTest::errorBoxIsTitledArmiloAndClosesByKey() {
    QFETCH(int, key);
    // A summary, then "annuler" on the tonale sheet: its report raises the conversion error.
    control<QTabWidget>("PCgamma")->setCurrentIndex(1);
    pick("RGatone", "02 -2..");
    click("Baffiche");
    pick("RGatone", "annuler");
    QCOMPARE(errorBoxDuring([&] { click("Bdiaton2"); }, Qt::Key(key)), QString("Armilo"));
    QVERIFY(QApplication::activeModalWidget() == nullptr);
    QCOMPARE(control<ReportList>("ListView1")->rowCount(), 0);
}

void WindowExtrasTest::f1OpensTheLegendWithEverySign() {
    QTest::keyClick(window_.get(), Qt::Key_F1);
    auto* legend = window_->findChild<QDialog*>("legend");
    QVERIFY(legend != nullptr);
    QVERIFY(legend->isVisible() && legend->isWindow() && !legend->isModal());
    QCOMPARE(legend->windowTitle(), QString("Aide"));
    const QString text = legend->findChild<QTextBrowser*>()->toPlainText();
    for (std::string_view sign : armilo::kSignTexts) {
        const QString shown = QString::fromUtf8(sign.data(), qsizetype(sign.size()));
        QVERIFY2(text.contains("«" + shown + "»"), qPrintable(shown));
    }
    for (const char* word : {"modegré", "formode", "gamme majeure"})
        QVERIFY2(text.contains(QString::fromUtf8(word)), word);
    QVERIFY(!text.contains("%SIGNES%"));

    // Again: the same window comes back, and the main window stays usable meanwhile.
    QTest::keyClick(window_.get(), Qt::Key_F1);
    QCOMPARE(window_->findChildren<QDialog*>("legend").size(), 1);
    click("Baffiche");
    QVERIFY(control<EditBox>("Edit1")->text().startsWith("Tonice"));

    // Escape closes it, as it would a dialog.
    legend->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(legend));
    QTest::keyClick(legend, Qt::Key_Escape);
    QVERIFY(!legend->isVisible());
}

void WindowExtrasTest::ctrlF1OpensTheAboutBox() {
    QTest::keyClick(window_.get(), Qt::Key_F1, Qt::ControlModifier);
    auto* about = window_->findChild<QMessageBox*>("about");
    QVERIFY(about != nullptr && about->isVisible());
    QCOMPARE(about->windowTitle(), QString("À propos d'Armilo"));
    const QString text = about->text();
    QVERIFY2(text.contains("Armilo") && text.contains(QApplication::applicationVersion()) &&
                 text.contains("Licence") && text.contains("Calculette gammique"),
             qPrintable(text));
    QVERIFY(!QApplication::applicationVersion().isEmpty());
    // The window names the desktop entry it comes from.
    QVERIFY(QFile::exists(QStringLiteral(ARMILO_DATA "/") + QGuiApplication::desktopFileName() +
                          ".desktop"));
    QTest::keyClick(about, Qt::Key_Escape);
    QVERIFY(!about->isVisible());
}

// Start-up installs the toolkit's French texts: a box's standard buttons read in French.
void WindowExtrasTest::toolkitTextsAreFrench() {
    QMessageBox box(QMessageBox::Question, "t", "q",
                    QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
    QCOMPARE(box.button(QMessageBox::Cancel)->text(), QString("Annuler"));
    QCOMPARE(box.button(QMessageBox::Yes)->text().remove('&'), QString("Oui"));
    QCOMPARE(box.button(QMessageBox::No)->text().remove('&'), QString("Non"));
}

void WindowExtrasTest::modeTableBeforeAnySummaryExplainsItself() {
    // The reason armilo-cli's note gives: no « 4 » yet, then no scale of the family at the last.
    click("Bdiaton2");
    QCOMPARE(control<ReportList>("ListView1")->rowCount(), 0);
    QTRY_VERIFY(QToolTip::isVisible());
    QCOMPARE(QToolTip::text(),
             QString("Rien à ajouter : aucun « 4: Afficher les gammes » n'a eu lieu avant"));
    QToolTip::hideText();
    click("Baffiche");
    click("Bdiaton2");
    QCOMPARE(control<ReportList>("ListView1")->rowCount(), 0);
    QTRY_VERIFY(QToolTip::isVisible());
    QCOMPARE(QToolTip::text(), QString("Rien à ajouter : aucune gamme de cette famille n'était "
                                       "choisie au dernier « 4: Afficher les gammes »"));
    QToolTip::hideText();

    // A family with a scale at the last summary appends its block and shows no hint.
    control<QTabWidget>("PCgamma")->setCurrentIndex(0);
    click("Bdiaton1");
    QCOMPARE(control<ReportList>("ListView1")->rowCount(), 15);
    QVERIFY(!QToolTip::isVisible());

    // A scale chosen since: its rows come, with no notes, and the hint says why.
    ShowSheet(*control<QTabWidget>("PCgamma"), 2);
    Pick(*control<RadioGroup>("RGmelo"), 0);
    click("Bdiaton3");
    QCOMPARE(control<ReportList>("ListView1")->rowCount(), 30);
    QTRY_VERIFY(QToolTip::isVisible());
    QCOMPARE(QToolTip::text(), QString("Lignes sans notes : la gamme de cette famille a été "
                                       "choisie après le dernier « 4: Afficher les gammes »"));
    QToolTip::hideText();
}

void WindowExtrasTest::commandLine_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("status");  // -1: left to the window
    QTest::addColumn<QString>("start");
    QTest::newRow("--help") << QStringList{"--help"} << 0 << "Usage : armilo [OPTION]\n";
    QTest::newRow("-h after a toolkit option")
        << QStringList{"-style", "fusion", "-h"} << 0 << "Usage : armilo [OPTION]\n";
    QTest::newRow("--version") << QStringList{"--version"} << 0
                               << "armilo " + QApplication::applicationVersion() + "\n";
    QTest::newRow("nothing") << QStringList{} << -1 << "";
    QTest::newRow("toolkit options only") << QStringList{"-platform", "offscreen"} << -1 << "";
    QTest::newRow("after --") << QStringList{"--", "--help"} << -1 << "";
}

void WindowExtrasTest::commandLine() {
    QFETCH(QStringList, arguments);
    QFETCH(int, status);
    QFETCH(QString, start);
    std::vector<QByteArray> texts{"armilo"};
    for (const QString& argument : arguments) texts.push_back(argument.toUtf8());
    std::vector<char*> argv;
    for (QByteArray& text : texts) argv.push_back(text.data());
    std::string out;
    const std::optional<int> answer = AnswerCommandLine(argv, out);
    QCOMPARE(answer.value_or(-1), status);
    const QString printed = QString::fromStdString(out);
    QVERIFY2(printed.startsWith(start), qPrintable(printed));
    if (start.startsWith("Usage")) {
        for (const char* key : {"F1", "Ctrl+F1", "--version"}) QVERIFY2(printed.contains(key), key);
    }
}

// Every entry the real context menus show is in the table --help and the manual page are
// written from: a menu entry added without its line there fails here.
void WindowExtrasTest::helpListsEveryMenuEntryAndNoControlName() {
    const auto entries = [](QMenu* menu) {
        QStringList texts;
        for (QAction* action : menu->actions())
            if (!action->isSeparator()) texts << action->text();
        return texts;
    };
    const auto names = [](std::span<const armilo::guide::Entry> table) {
        QStringList texts;
        for (const auto& entry : table) texts << QString::fromUtf8(entry.name);
        return texts;
    };
    click("Baffiche");
    click("Bdiaton1");
    auto* list = control<ReportList>("ListView1");
    list->setCurrentRow(1);  // a mode's row, selected: every entry is on offer
    QMenu* menu = list->showContextMenu(1, list->mapToGlobal(QPoint(10, 10)));
    QVERIFY(menu != nullptr);
    const QStringList shown = entries(menu);
    menu->close();
    QCOMPARE(shown, names(armilo::guide::TableMenu()));

    // The summary box's menu opens in its own loop: read it from there.
    QStringList boxEntries;
    QTimer::singleShot(0, this, [&] {
        if (auto* popup = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
            boxEntries = entries(popup);
            popup->close();
        }
    });
    auto* box = control<EditBox>("Edit1");
    QContextMenuEvent event(QContextMenuEvent::Keyboard, QPoint(5, 5),
                            box->mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(box, &event);
    for (const QString& ours : names(armilo::guide::SummaryBoxMenu()))
        QVERIFY2(boxEntries.contains(ours), qPrintable(boxEntries.join(", ")));

    // The help speaks of what the user sees, never of a control's name in the code.
    const QString help = HelpText();
    for (QWidget* widget : window_->findChildren<QWidget*>()) {
        const QString name = widget->objectName();
        if (name.size() > 3 && !name.startsWith("qt_"))
            QVERIFY2(!help.contains(QRegularExpression("\\b" + name + "\\b")), qPrintable(name));
    }
}

void WindowExtrasTest::smallClientAreaScrollsTheLayout() {
    auto* list = control<ReportList>("ListView1");
    const QRect stored = list->geometry();
    auto* across = control<QScrollBar>("formHorizontalBar");
    auto* down = control<QScrollBar>("formVerticalBar");
    QVERIFY(!across->isVisible() && !down->isVisible());

    window_->resize(500, 400);
    QTRY_VERIFY(across->isVisible() && down->isVisible());
    QCOMPARE(list->geometry(), stored);  // nothing moves until the user scrolls
    const QRect view(0, 0, down->x(), across->y());

    // At the end of both bars the list's last column and lower edge are in view.
    across->setValue(across->maximum());
    down->setValue(down->maximum());
    const QRect scrolled = list->geometry();
    QCOMPARE(scrolled.size(), stored.size());
    QVERIFY(scrolled.right() <= view.right() && scrolled.bottom() <= view.bottom());
    QVERIFY(scrolled.right() > view.right() - 16);  // and no further than the layout goes

    // A control reached by the keyboard is scrolled into view: Tab from the summary button
    // (scrolled off to the left) goes to the first summary box.
    auto* summary = control<QPushButton>("Baffiche");
    summary->setFocus();
    QVERIFY(view.contains(summary->geometry()));
    QTest::keyClick(summary, Qt::Key_Tab);
    auto* box = control<EditBox>("Edit1");
    QVERIFY(box->hasFocus());
    QVERIFY(view.contains(box->geometry()));
    auto* tonic = control<RadioGroup>("RGtonalite")->itemButton(0);
    tonic->setFocus();
    QVERIFY(view.contains(QRect(tonic->mapTo(window_.get(), QPoint()), tonic->size())));

    // Back at full size the bars go and every control is at its stored place again.
    window_->resize(963, 582);
    QTRY_VERIFY(!across->isVisible() && !down->isVisible());
    QCOMPARE(list->geometry(), stored);
}

void WindowExtrasTest::everyControlOnShowHasItsOwnName() {
    QAccessibleInterface* frame = QAccessible::queryAccessibleInterface(window_.get());
    QCOMPARE(frame->role(), QAccessible::Window);
    QCOMPARE(frame->text(QAccessible::Name), QString("Armilo"));

    const auto accessible = [](QWidget* widget) {
        return QAccessible::queryAccessibleInterface(widget);
    };
    QCOMPARE(accessible(control<EditBox>("Edit3"))->text(QAccessible::Name), QString("mélodes"));
    QCOMPARE(accessible(control<EditBox>("Edit3"))->text(QAccessible::Description),
             QString("Quatre"));
    QCOMPARE(accessible(control<QPushButton>("Bdiaton2"))->text(QAccessible::Name),
             QString("5: diatonie tonale"));
    QCOMPARE(accessible(control<RadioGroup>("RGmodalite"))->text(QAccessible::Name),
             QString("modalite"));
    QCOMPARE(accessible(control<QWidget>("harmone"))->text(QAccessible::Name), QString("harmone"));
    // Nothing the user sees changed.
    QCOMPARE(control<QPushButton>("Bdiaton2")->text(), QString("5: diatonie"));
    QCOMPARE(control<EditBox>("Edit3")->text(), QString("mélodes..."));

    // Every control on show that Tab reaches, on each sheet in front in turn.
    auto* pages = control<QTabWidget>("PCgamma");
    for (int sheet = 0; sheet < pages->count(); ++sheet) {
        pages->setCurrentIndex(sheet);
        QHash<QString, QString> owners;
        for (QWidget* widget : window_->findChildren<QWidget*>()) {
            if (!widget->isVisible() || !(widget->focusPolicy() & Qt::TabFocus)) continue;
            const QString name = accessible(widget)->text(QAccessible::Name);
            QVERIFY2(!name.isEmpty(), qPrintable(widget->objectName()));
            QVERIFY2(!owners.contains(name), qPrintable(name + " twice: " + owners.value(name) +
                                                        ", " + widget->objectName()));
            owners.insert(name, widget->objectName());
        }
        QVERIFY(owners.size() > 20);
    }
}

// A screen reader already running when the window is built: every group has its items at once,
// every step's controls say their step, and only the control with the focus reports it.
void WindowExtrasTest::windowBuiltForAListeningToolShowsItAll() {
    closeWindow();
    QAccessible::setActive(true);
    const bool opened = openWindow(Until::Active);
    const auto cleanUp = qScopeGuard([] { QAccessible::setActive(false); });
    QVERIFY(opened);
    const auto accessible = [](QWidget* widget) {
        return QAccessible::queryAccessibleInterface(widget);
    };
    for (RadioGroup* group : window_->findChildren<RadioGroup*>())
        QVERIFY2(accessible(group)->childCount() == static_cast<int>(group->Items().size()),
                 qPrintable(group->objectName() + ": " +
                            QString::number(accessible(group)->childCount())));

    // Every control that belongs to a numbered step says which.
    QList<std::pair<QString, QString>> described = {
        {"RGtonalite", "Un"}, {"RGmodalite", "Deux"}, {"PCgamma", "Trois"}};
    for (int box = 1; box <= 7; ++box) described.push_back({QString("Edit%1").arg(box), "Quatre"});
    for (const auto& [name, step] : described)
        QCOMPARE(accessible(control<QWidget>(name))->text(QAccessible::Description), step);

    // The sheet in front is the selected tab; it is focused only when the tab bar is.
    auto* pages = control<QTabWidget>("PCgamma");
    pages->setCurrentIndex(2);
    QAccessibleInterface* bar = accessible(pages->tabBar());
    QCOMPARE(bar->childCount(), 7);
    QAccessibleInterface* front = bar->child(2);
    QCOMPARE(front->text(QAccessible::Name), pages->tabText(2));
    control<RadioGroup>("RGtonalite")->itemButton(0)->setFocus();
    QVERIFY(front->state().selected);
    QVERIFY(!front->state().focused);
    QVERIFY(!bar->child(0)->state().selected);
    pages->tabBar()->setFocus();
    QVERIFY(front->state().focused);
    QVERIFY(!bar->state().focused);  // the tab holds it, not the bar as well
    QCOMPARE(bar->focusChild(), front);
    // Pressing a tab brings its sheet to the front, as a click does.
    bar->child(5)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QCOMPARE(pages->currentIndex(), 5);
    QVERIFY(bar->child(5)->state().focused && !front->state().focused);
}

// A mode's row, its formula row and a summary box name the mode they show, for the pointer and
// for a screen reader alike; a box a user made unreadable, or the closing row, names none.
void WindowExtrasTest::modeRowsAndBoxesSayTheModesName() {
    auto* box = control<EditBox>("Edit2");
    armilo::ui_test::Pick(*control<RadioGroup>("RGtonalite"), QStringLiteral("D"));
    armilo::ui_test::Pick(*control<RadioGroup>("RGtone"), QStringLiteral("01 .00."));
    armilo::ui_test::ShowSheet(*control<QTabWidget>("PCgamma"), 1);
    armilo::ui_test::Pick(*control<RadioGroup>("RGatone"), QStringLiteral("02 -2.."));
    armilo::ui_test::Press(*control<QPushButton>("Baffiche"));
    const QString scale02 = QStringLiteral("ionien ♭2, 7-30");
    QCOMPARE(box->toolTip(), scale02);
    QCOMPARE(QAccessible::queryAccessibleInterface(box)->text(QAccessible::Description),
             QStringLiteral("Quatre ; ") + scale02);
    box->setText(QStringLiteral("Tonale  n° 02 ( I )  D D D D D D D"));
    QCOMPARE(box->toolTip(), QString());
    QCOMPARE(QAccessible::queryAccessibleInterface(box)->text(QAccessible::Description),
             QStringLiteral("Quatre"));

    armilo::ui_test::Press(*control<QPushButton>("Bdiaton1"));
    auto* list = control<armilo::ui::ReportList>("ListView1");
    const QString block = QStringLiteral("tonice 01 .00. sur D, mode I");
    QCOMPARE(list->rowDescription(0), block + QStringLiteral(" ; mode I : majeur (ionien), 7-35"));
    QCOMPARE(list->rowDescription(3), block + QStringLiteral(" ; mode II : dorien, 7-35"));
    QCOMPARE(list->rowDescription(10),
             block + QStringLiteral(" ; mode VI : mineur naturel (éolien, mineur), 7-35"));
    QCOMPARE(list->rowDescription(14), block);
    QCOMPARE(list->rowDescription(15), QString());
    QAccessibleInterface* table = QAccessible::queryAccessibleInterface(list);
    QCOMPARE(table->tableInterface()->cellAt(3, 4)->text(QAccessible::Description),
             list->rowDescription(3));
}

void WindowExtrasTest::placeInsideTheWorkArea_data() {
    QTest::addColumn<QRect>("available");
    QTest::addColumn<QRect>("placed");
    const QRect stored(49, 153, 963, 582);
    QTest::newRow("fits: stored") << QRect(0, 0, 1280, 800) << stored;
    QTest::newRow("fits exactly") << QRect(49, 153, 963, 582) << stored;
    QTest::newRow("too low: moved up") << QRect(0, 0, 1280, 700) << QRect(49, 118, 963, 582);
    QTest::newRow("800 x 600 under a panel") << QRect(0, 40, 800, 560) << QRect(0, 40, 800, 560);
    QTest::newRow("panel on the left") << QRect(60, 0, 1220, 800) << QRect(60, 153, 963, 582);
}

void WindowExtrasTest::placeInsideTheWorkArea() {
    QFETCH(QRect, available);
    QFETCH(QRect, placed);
    QCOMPARE(armilo::ui::PlaceInside(QRect(49, 153, 963, 582), available), placed);
}

void WindowExtrasTest::windowIconHoldsEveryPicture_data() {
    QTest::addColumn<int>("size");
    QTest::addColumn<QString>("picture");
    QTest::newRow("32, stored") << 32 << QStringLiteral(ARMILO_STORED_ICON);
    for (int size : {48, 64, 128, 256})
        QTest::addRow("%d, rendered", size)
            << size
            << QStringLiteral(ARMILO_RENDERED_ICONS "/%1x%1/org.armilo.Armilo.png").arg(size);
}

void WindowExtrasTest::windowIconHoldsEveryPicture() {
    // The window reads ready pixels written at build time: they must be the PNG files' pixels.
    QFETCH(int, size);
    QFETCH(QString, picture);
    const QIcon icon = window_->windowIcon();
    QVERIFY(icon.availableSizes().contains(QSize(size, size)));
    const QImage expected(picture);
    QCOMPARE(expected.size(), QSize(size, size));
    // As a pixmap made from the decoded file, which is what the window system is given. The
    // file's colour space tag is left out: nothing converts the icon by it.
    QImage want = QPixmap::fromImage(expected).toImage();
    want.setColorSpace(QColorSpace());
    QCOMPARE(icon.pixmap(QSize(size, size), 1.0).toImage(), want);
}

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    PrepareApplication(app);
    WindowExtrasTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "window_extras_test.moc"
