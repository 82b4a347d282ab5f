// The real main window, clicked as a user clicks it and read as a user reads it.
#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>
#include <QtTest>
#include <memory>

#include "main_window/gammes_window.h"
#include "report_list/report_list.h"
#include "selection/catalogue.h"
#include "shared/french_translations.h"
#include "widgets/edit_box.h"
#include "widgets/radio_group.h"
#include "window_clicks.h"
#include "window_fixture.h"

using armilo::ui::EditBox;
using armilo::ui::RadioGroup;
using armilo::ui::ReportList;
using namespace armilo::ui_test;

namespace {

// Object names of the two choice groups, then of the seven family groups in sheet order, so family
// k sits at index k + 2. startState goes through them all, including those on sheets that have not
// been in front.
const char* const kGroups[] = {"RGtonalite", "RGmodalite", "RGtone",  "RGatone", "RGmelo",
                               "RGmedi",     "RGdomi",     "RGharmo", "RGsens"};

}  // namespace

// Qt Test runs init before and cleanup after each test function, and for data-driven tests around
// each row, so a test starts on a newly opened window and nothing picked or typed carries over.
// QObject has to stay the first base, as moc requires.
class GammesWindowTest : public QObject, armilo::ui_test::WindowFixture {
    Q_OBJECT

  private slots:
    void init();
    void cleanup();

    void startState();
    void radioItemsFillColumnByColumn_data();
    void radioItemsFillColumnByColumn();
    void summaryLines_data();
    void summaryLines();
    void typicalEventFillsTheReport();
    void chosenItemClickedAgainRaisesNothing();
    void sensiveCancelChangesNothing();
    void conversionErrorShowsOneBoxAndTheWindowGoesOn();
    void toolkitTextsAreFrench();
    void sheetsNeverShownAnswerAsMade();
    void justShownSheetTakesClicksAndTab();
    void assistiveToolFindsEveryItem();

  private:
    // Looks a control up by its object name in the current window and returns a plain pointer. The
    // window owns the control, so the pointer must not be kept past cleanup.
    template <class T>
    T* control(const char* name) const {
        return &Find<T>(*window_, QString::fromLatin1(name));
    }
    RadioGroup* group(const char* name) const { return control<RadioGroup>(name); }
    // Numbers start at 1 while sheets and families start at 0: the line of family k is in box k +
    // 1, so tonale, on sheet 1, is read with box(2).
    QString box(int number) const {
        return control<EditBox>(QByteArray("Edit" + QByteArray::number(number)).constData())
            ->text();
    }
    ReportList* list() const { return control<ReportList>("ListView1"); }

    void pick(const char* groupName, const QString& caption);
    void showTab(int index);
    void press(const char* buttonName) { Press(*control<QPushButton>(buttonName)); }
};

// When this check fails, Qt Test skips the test function, so no test body runs without its window.
void GammesWindowTest::init() { QVERIFY(openWindow()); }

void GammesWindowTest::cleanup() { closeWindow(); }

void GammesWindowTest::pick(const char* groupName, const QString& caption) {
    Pick(*group(groupName), caption);
}

// A sheet makes its radio items when it is first shown, so tests call this before picking on any
// sheet but the first. A failed comparison here is recorded but returns only from this helper, and
// the calling test goes on.
void GammesWindowTest::showTab(int index) {
    ShowSheet(*control<QTabWidget>("PCgamma"), index);
    QCOMPARE(control<QTabWidget>("PCgamma")->currentIndex(), index);
}

void GammesWindowTest::startState() {
    QCOMPARE(window_->objectName(), QString("Gammes"));
    QCOMPARE(window_->windowTitle(), QString("Armilo"));
    QCOMPARE(window_->frameGeometry(), QRect(49, 153, 963, 582));  // no frame offscreen
    QVERIFY(!window_->windowIcon().isNull());

    // -1 means no item chosen. A fresh window has no default tonic or mode selected, even though
    // the summary later falls back on C and I.
    for (const char* name : kGroups) QCOMPARE(group(name)->ItemIndex(), -1);

    auto* pages = control<QTabWidget>("PCgamma");
    QCOMPARE(pages->currentWidget()->objectName(), QString("tonice"));
    const QStringList tabs = {"tonice", "tonale",  "melode", "median",
                              "domine", "harmone", "sensive"};
    for (int i = 0; i < tabs.size(); ++i) QCOMPARE(pages->tabText(i), tabs[i]);

    const QStringList starts = {"tonices...", "tonales...",  "mélodes...", "médians...",
                                "domines...", "harmones...", "sensives..."};
    for (int i = 0; i < starts.size(); ++i) QCOMPARE(box(i + 1), starts[i]);

    QCOMPARE(list()->rowCount(), 0);
    const QStringList headers = {"8^)",    "modegré", "formode", "modI",  "modII",
                                 "modIII", "modIV",   "modV",    "modVI", "modVII"};
    // The count is compared before the captions, because the loop alone would not notice a surplus
    // column.
    QCOMPARE(list()->model()->columnCount(), headers.size());
    for (int i = 0; i < headers.size(); ++i)
        QCOMPARE(list()->model()->headerData(i, Qt::Horizontal).toString(), headers[i]);
    QCOMPARE(list()->columnWidth(0), 30);
    QCOMPARE(list()->columnWidth(1), 55);
    QCOMPARE(list()->columnWidth(9), 45);

    // Every control stays inside the client area.
    for (QWidget* child : window_->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        QVERIFY2(window_->rect().contains(child->geometry()), qPrintable(child->objectName()));
}

void GammesWindowTest::radioItemsFillColumnByColumn_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("rows");
    // Columns that hold at least one item, which can be fewer than the group lays out. Seven
    // tonics in rows of three need three columns, the last holding only B.
    QTest::addColumn<int>("usedColumns");
    QTest::newRow("tonalite: C D E | F G A | B") << "RGtonalite" << 3 << 3;
    QTest::newRow("modalite") << "RGmodalite" << 3 << 3;
    QTest::newRow("tone, one column") << "RGtone" << 2 << 1;
    QTest::newRow("melo, 3 x 4") << "RGmelo" << 4 << 3;
    QTest::newRow("domi, 5 of 6 columns") << "RGdomi" << 5 << 5;
    QTest::newRow("harmo, 6 x 4") << "RGharmo" << 4 << 6;
}

// No tab is opened here, so a group such as RGmelo has to give correct button geometry while its
// sheet is still behind the first one.
void GammesWindowTest::radioItemsFillColumnByColumn() {
    QFETCH(QString, name);
    QFETCH(int, rows);
    QFETCH(int, usedColumns);
    RadioGroup* g = group(name.toLatin1().constData());
    QCOMPARE(g->rows(), rows);
    const int count = static_cast<int>(g->Items().size());
    for (int i = 0; i < count; ++i) {
        const QRect cell = g->itemButton(i)->geometry();
        // Items are numbered down the columns. With 3 rows, item 5 (A) is held against item 3 (F)
        // for its left edge, since 5 - 5 % 3 = 3, and against item 2 (E) for its top edge, since 5
        // % 3 = 2.
        const QRect top = g->itemButton(i - i % rows)->geometry();  // head of its column
        const QRect row = g->itemButton(i % rows)->geometry();      // same row, column 0
        QCOMPARE(cell.left(), top.left());
        QCOMPARE(cell.top(), row.top());
        QVERIFY(g->rect().contains(cell));
        // In column 0 the top edge was compared with itself, so this is the check that shows rows
        // really go downwards instead of lying on one another.
        if (i % rows != 0) QVERIFY(cell.top() > g->itemButton(i - 1)->geometry().top());
    }
    // Columns share the width evenly, so unused trailing columns stay empty on the right.
    const QRect last = g->itemButton(count - 1)->geometry();
    // For the tonics, B must start exactly two item widths right of C. With a single used column
    // the offset is zero and the last item lines up with the first.
    QCOMPARE(last.left(), g->itemButton(0)->geometry().left() + (usedColumns - 1) * last.width());
}

void GammesWindowTest::summaryLines_data() {
    QTest::addColumn<QString>("tonic");  // empty: no choice
    QTest::addColumn<QString>("mode");
    QTest::addColumn<QString>("atone");
    QTest::addColumn<int>("box");
    QTest::addColumn<QString>("line");
    QTest::newRow("defaults") << ""
                              << ""
                              << "" << 1 << "Tonice  n° 01 .00. ( I )  C D E F G A B";
    QTest::newRow("D, mode II") << "D"
                                << "II"
                                << "" << 1 << "Tonice  n° 01 .00. ( II )  D E F G A B C";
    // Each note takes two characters, a sign or a blank and then the letter. That is why "-E+F"
    // has no gap while " G A" does.
    QTest::newRow("D, tonale 02 -2..")
        << "D"
        << ""
        << "02 -2.." << 2 << "Tonale  n° 02 -2.. ( I )  D-E+F G A B+C";
}

void GammesWindowTest::summaryLines() {
    QFETCH(QString, tonic);
    QFETCH(QString, mode);
    QFETCH(QString, atone);
    QFETCH(int, box);
    QFETCH(QString, line);
    if (!tonic.isEmpty()) pick("RGtonalite", tonic);
    if (!mode.isEmpty()) pick("RGmodalite", mode);
    // The RGatone items are on the second sheet, so the sheet has to come forward before the pick.
    if (!atone.isEmpty()) {
        showTab(1);
        pick("RGatone", atone);
    }
    // Whatever the user typed into the box gives way to the summary.
    auto* edit = control<EditBox>(QByteArray("Edit" + QByteArray::number(box)).constData());
    QTest::keyClicks(edit, "typed");
    press("Baffiche");
    // The fetched column named box hides the member function, hence the explicit this.
    QCOMPARE(this->box(box), line);
    // Starts at 3 because box 1 or 2 is the one the row fills. The other families were never
    // picked and must keep their placeholder.
    for (int other = 3; other <= 7; ++other) QVERIFY(this->box(other).endsWith("..."));
}

// Follows the usual order: choose tonic and scale, press Baffiche to write the summary, then
// Bdiaton2 to add that family's modes to the list.
void GammesWindowTest::typicalEventFillsTheReport() {
    pick("RGtonalite", "D");
    showTab(1);
    pick("RGatone", "02 -2..");
    press("Baffiche");
    QCOMPARE(box(2), QString("Tonale  n° 02 -2.. ( I )  D-E+F G A B+C"));
    QCOMPARE(box(1), QString("tonices..."));

    press("Bdiaton2");
    ReportList* rows = list();
    QCOMPARE(rows->rowCount(), 15);
    // Column 1 names the mode and columns 3 to 9 hold one note each, the same seven notes the
    // summary line runs together. Row 1 puts figures under them with no mode name, and mode II
    // begins at row 2.
    const QStringList first = {"", "I", "-2", " D", "-E", "+F", " G", " A", " B", "+C"};
    for (int c = 0; c < first.size(); ++c) QCOMPARE(rows->cell(0, c), first[c]);
    QCOMPARE(rows->cell(1, 1), QString());
    QCOMPARE(rows->cell(1, 3), QString(" 1"));
    QCOMPARE(rows->cell(2, 1), QString("II"));
    QCOMPARE(rows->cell(2, 3), QString("-E"));  // second mode starts on the second note
    for (int r = 0; r < rows->rowCount(); ++r) QCOMPARE(rows->cell(r, 0), QString());

    press("Bdiaton2");  // the list only grows; the second block repeats the first
    QCOMPARE(rows->rowCount(), 30);
    for (int c = 0; c < first.size(); ++c) QCOMPARE(rows->cell(15, c), first[c]);
    QCOMPARE(window_->state().ChosenMode, 1);
}

void GammesWindowTest::chosenItemClickedAgainRaisesNothing() {
    // If the second "annuler" ran its handler, it would empty the pattern the summary turned
    // into the no-scale marker, and the report button would then fail instead of doing nothing.
    showTab(1);
    // This first pick moves the group from no choice to "annuler", so its handler does run.
    // Baffiche then stores "9" as the pattern, which gives the second pick something to destroy if
    // it wrongly raised the handler.
    pick("RGatone", "annuler");
    press("Baffiche");
    QCOMPARE(window_->state().StepPatterns[1], std::string("9"));
    pick("RGatone", "annuler");
    QCOMPARE(window_->state().StepPatterns[1], std::string("9"));

    QCOMPARE(AnswerErrorBoxes([&] { press("Bdiaton2"); }).size(), 0);
    QCOMPARE(list()->rowCount(), 0);
}

void GammesWindowTest::sensiveCancelChangesNothing() {
    showTab(6);
    pick("RGsens", "annuler");
    // The group itself does register the choice, "annuler" being its first item. Only the
    // calculator state must stay as it was, so neither button finds a scale to write.
    QCOMPARE(group("RGsens")->ItemIndex(), 0);
    const armilo::CalculatorState& state = window_->state();
    QCOMPARE(state.StepPatterns[6], std::string());
    QCOMPARE(state.ScaleLabels[6], std::string());
    QCOMPARE(state.FamilyMarks[6], 0);

    press("Baffiche");
    QCOMPARE(box(7), QString("sensives..."));
    press("Bdiaton7");
    QCOMPARE(list()->rowCount(), 0);
}

// The order matters: "annuler" comes after the summary, so the pattern is left empty and no second
// Baffiche replaces it with the no-scale marker. The report then has nothing it can convert.
void GammesWindowTest::conversionErrorShowsOneBoxAndTheWindowGoesOn() {
    pick("RGtonalite", "D");
    showTab(1);
    pick("RGatone", "02 -2..");
    press("Baffiche");
    pick("RGatone", "annuler");

    const QList<ErrorBox> boxes = AnswerErrorBoxes([&] { press("Bdiaton2"); });
    QCOMPARE(boxes.size(), 1);
    QCOMPARE(boxes[0].text, QString("'l' n'est pas une valeur entière correcte"));
    QCOMPARE(boxes[0].title, QApplication::applicationDisplayName());
    QCOMPARE(boxes[0].icon, QMessageBox::Critical);
    QCOMPARE(boxes[0].buttons, 1);
    // The failure must come before any row is added, so no partial block is left in the list.
    QCOMPARE(list()->rowCount(), 0);
    QCOMPARE(window_->state().ChosenMode, 1);

    // The window carries on from the state the failed click left.
    pick("RGatone", "02 -2..");
    // Picking the scale again is a real change from "annuler", so its handler refills the pattern,
    // and the report works without another Baffiche.
    QCOMPARE(AnswerErrorBoxes([&] { press("Bdiaton2"); }).size(), 0);
    QCOMPARE(list()->rowCount(), 15);
    QCOMPARE(list()->cell(0, 4), QString("-E"));
}

void GammesWindowTest::toolkitTextsAreFrench() {
    // The caller owns the menu Qt creates here, hence the unique_ptr.
    std::unique_ptr<QMenu> menu(control<EditBox>("Edit1")->createStandardContextMenu());
    QStringList texts;
    // Action texts can carry a mnemonic ampersand and, after a tab, the shortcut. Both are
    // stripped so that something like "&Copier\tCtrl+C" compares as "Copier".
    for (QAction* action : menu->actions()) texts << action->text().remove('&').section('\t', 0, 0);
    QVERIFY2(texts.contains("Copier") && texts.contains("Coller"), qPrintable(texts.join('|')));
}

// Family groups by family, as the catalogue names them.
QStringList FamilyCaptions(int family) {
    QStringList captions;
    for (const std::string& item : armilo::FamilyItems(family))
        captions << QString::fromStdString(item);
    return captions;
}

void GammesWindowTest::sheetsNeverShownAnswerAsMade() {
    // Only tonice has been in front; the sheets behind it have made no item yet, and still
    // answer what a handler reads from them.
    const auto families = armilo::Families();
    // Starts at 1 because family 0, tonice, is on the sheet in front and already has its buttons.
    for (int k = 1; k < armilo::kFamilyCount; ++k) {
        const std::string_view groupName = families[static_cast<std::size_t>(k)].groupName;
        // A string_view need not end in a null character, so the name is copied into a QByteArray
        // before it is passed on as a C string.
        const QByteArray name(groupName.data(), static_cast<qsizetype>(groupName.size()));
        RadioGroup* g = group(name.constData());
        // No radio button exists yet, so the index and captions checked next must come from the
        // group itself. This has to be tested before anything shows the sheet.
        QVERIFY2(g->findChildren<QRadioButton*>().isEmpty(), name.constData());
        QCOMPARE(g->ItemIndex(), -1);
        QCOMPARE(g->Items(), FamilyCaptions(k));
    }
    press("Baffiche");
    QCOMPARE(box(1), QString("Tonice  n° 01 .00. ( I )  C D E F G A B"));
    const QStringList starts = {"tonales...", "mélodes...",  "médians...",
                                "domines...", "harmones...", "sensives..."};
    for (int i = 0; i < starts.size(); ++i) QCOMPARE(box(i + 2), starts[i]);
}

void GammesWindowTest::justShownSheetTakesClicksAndTab() {
    showTab(4);
    RadioGroup* domi = group("RGdomi");
    // Showing the sheet must make all its buttons at once, before any click or key reaches it.
    QCOMPARE(domi->findChildren<QRadioButton*>().size(), FamilyCaptions(4).size());
    QVERIFY(domi->itemButton(0)->isVisible());

    // Tab from the tab bar goes into the sheet, as it would had the items been made at start.
    QTabBar* tabs = control<QTabWidget>("PCgamma")->tabBar();
    tabs->setFocus();
    QTest::keyClick(tabs, Qt::Key_Tab);
    // Checked first because the next line goes through the pointer. The focus is expected on one
    // of the radio buttons, whose parent is the group.
    QVERIFY(QApplication::focusWidget() != nullptr);
    QCOMPARE(QApplication::focusWidget()->parentWidget(), domi);

    // The click has to reach the handler as well as the button: the caption and mark are stored
    // under index 4, the family of this sheet.
    pick("RGdomi", "09 -25.");
    QCOMPARE(domi->ItemIndex(), 1);
    QCOMPARE(window_->state().ScaleLabels[4], std::string("09 -25."));
    QCOMPARE(window_->state().FamilyMarks[4], 5);
}

void GammesWindowTest::assistiveToolFindsEveryItem() {
    // Once a tool listens, a sheet never shown shows it every item, as a made group would.
    QAccessible::setActive(true);
    QAccessibleInterface* melo = QAccessible::queryAccessibleInterface(group("RGmelo"));
    // A missing interface gives -1, which fails the comparison below instead of crashing the test.
    const int children = melo != nullptr ? melo->childCount() : -1;
    // Switched off before any comparison, since a failing one returns at once and would leave
    // accessibility active for whatever runs next.
    QAccessible::setActive(false);
    QCOMPARE(children, static_cast<int>(FamilyCaptions(2).size()));
    // The twelfth and last melo item, so the buttons made for the tool reach the end of the list
    // in catalogue order.
    QCOMPARE(group("RGmelo")->itemButton(11)->text(), QString("annuler"));
}

// Written out instead of QTEST_MAIN so that the translations are installed after the application
// exists and before a window opens. If they are missing, the run only warns and goes on, leaving
// toolkitTextsAreFrench to fail.
int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    if (!InstallFrenchTranslations(app)) qWarning("Qt's French translations are missing");
    GammesWindowTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "gammes_window_test.moc"
