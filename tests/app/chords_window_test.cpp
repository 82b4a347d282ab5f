// « Accords de ce mode » from the real window's report list: the list it opens against
// armilo-cli --chords for the same clicks, what a click on a chord would play, the copy, and the
// list as a table for assistive tools.
#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QMenu>
#include <QMessageBox>
#include <QMimeData>
#include <QPushButton>
#include <QScreen>
#include <QTabWidget>
#include <QTableWidget>
#include <QTimer>
#include <QtTest>
#include <sstream>

#include "chords/chords_window.h"
#include "cli.h"
#include "mode_view/mode_view.h"
#include "notation/note_names.h"
#include "report_list/report_list.h"
#include "selection/catalogue.h"
#include "shared/french_translations.h"
#include "sound/chord_sound.h"
#include "widgets/radio_group.h"
#include "window_clicks.h"
#include "window_fixture.h"

using armilo::ui::ChordsWindow;
using armilo::ui::ModeView;
using armilo::ui::RadioGroup;
using armilo::ui::ReportList;
using namespace armilo::ui_test;

namespace {

const QString kEntry = QStringLiteral("Accords de ce mode");
const QString kTitle = kEntry;

QStringList Texts(const QMenu* menu) {
    QStringList texts;
    for (const QAction* action : menu->actions())
        texts << (action->isSeparator() ? QStringLiteral("|") : action->text());
    return texts;
}

// armilo-cli's chord cells for `args` + --chords --tsv, one list a degree.
QList<QStringList> CliChords(std::vector<std::string> args) {
    args.insert(args.end(), {"--chords", "--tsv"});
    std::ostringstream out, err;
    if (armilo::cli::run(args, out, err) != 0) qWarning("armilo-cli: %s", err.str().c_str());
    QList<QStringList> rows;
    for (const QString& line : QString::fromStdString(out.str()).split('\n', Qt::SkipEmptyParts))
        rows << line.split('\t');
    return rows;
}

// A CLI note text ("+F", "D") as the window names it ("fa♯", "ré").
QString French(const QString& cliNote) {
    const std::string text = (cliNote.size() == 1 ? " " : "") + cliNote.toStdString();
    const auto note = armilo::ParseNoteText(text);
    if (!note) qFatal("not a note text: %s", qPrintable(cliNote));
    return QString::fromStdString(armilo::FrenchName(*note));
}

// A CLI row as the window writes it: French fixed-do notes and root, ♭ in « m7♭5 », the degree
// with its case from the third and its sign from the fifth left to `numeral`.
QStringList AsTheWindowWrites(const QStringList& cli, const QString& numeral) {
    QStringList row;
    row << numeral;
    for (int chord : {1, 4}) {
        const QStringList notes = cli[chord + 1].split(' ');
        const auto root =
            armilo::ParseNoteText((notes[0].size() == 1 ? " " : "") + notes[0].toStdString());
        const QString ascii = QString::fromStdString(armilo::AsciiName(*root));
        QString quality = cli[chord].mid(ascii.size());
        if (quality == QLatin1String("m7b5")) quality = QStringLiteral("m7♭5");
        QStringList names;
        for (const QString& note : notes) names << French(note);
        row << French(notes[0]) + (quality.isEmpty() ? "" : " " + quality) << names.join(' ')
            << cli[chord + 2];
    }
    return row;
}

}  // namespace

class ChordsWindowTest : public QObject, public WindowFixture {
    Q_OBJECT

  private slots:
    void initTestCase() { InstallFrenchTranslations(*qApp); }
    void init() { QVERIFY(openWindow()); }
    void cleanup() {
        closeWindow();
        qunsetenv("ARMILO_SOUNDFONT");
    }
    void listIsWhatTheCliPrintsForTheSameClicks_data();
    void listIsWhatTheCliPrintsForTheSameClicks();
    void entryOnModeRowsOnlyAndTheWindowMadeOnFirstUse();
    void aClickPlaysTheChordItsCellBelongsTo();
    void copyGivesTheListAsTsvAndHtml();
    void assistiveToolsReadATable();
    void aWindowOfItsOwnThatClosesByKeyOrButton();
    void everyWindowOpensAndPlaysByAccessibleActions();
    void windowsFitTheScreen();

  private:
    template <typename T>
    T* control(const QString& name) const {
        return &Find<T>(*window_, name);
    }
    ReportList* list() const { return control<ReportList>(QStringLiteral("ListView1")); }
    void clicks(const QString& tonic, const QString& mode, const QString& scale);
    ChordsWindow* chordsWindow() const { return window_->findChild<ChordsWindow*>(); }
    // Triggers « Accords de ce mode » in the list's menu for `row`.
    ChordsWindow* openChords(int row);
    QList<QStringList> shown() const;
};

void ChordsWindowTest::clicks(const QString& tonic, const QString& mode, const QString& scale) {
    const armilo::CatalogueScale* found = armilo::FindScale(scale.toStdString());
    QVERIFY(found != nullptr);
    const auto family = armilo::Families()[static_cast<std::size_t>(found->family)];
    Pick(*control<RadioGroup>(QStringLiteral("RGtonalite")), tonic);
    Pick(*control<RadioGroup>(QStringLiteral("RGmodalite")), mode);
    ShowSheet(*control<QTabWidget>(QStringLiteral("PCgamma")), found->family);
    Pick(*control<RadioGroup>(QString::fromUtf8(family.groupName.data(),
                                                static_cast<qsizetype>(family.groupName.size()))),
         scale);
    Press(*control<QPushButton>(QStringLiteral("Baffiche")));
    Press(*control<QPushButton>(QStringLiteral("Bdiaton%1").arg(found->family + 1)));
}

ChordsWindow* ChordsWindowTest::openChords(int row) {
    QMenu* menu = list()->showContextMenu(row, list()->mapToGlobal(QPoint(20, 40)));
    if (menu == nullptr) return nullptr;
    QAction* entry = nullptr;
    for (QAction* action : menu->actions())
        if (action->text() == kEntry) entry = action;
    menu->close();
    if (entry == nullptr) return nullptr;
    entry->trigger();
    return chordsWindow();
}

QList<QStringList> ChordsWindowTest::shown() const {
    QList<QStringList> rows;
    const QTableWidget* table = chordsWindow()->table();
    for (int r = 0; r < table->rowCount(); ++r) {
        QStringList cells;
        for (int c = 0; c < table->columnCount(); ++c) cells << table->item(r, c)->text();
        rows << cells;
    }
    return rows;
}

void ChordsWindowTest::listIsWhatTheCliPrintsForTheSameClicks_data() {
    QTest::addColumn<QString>("tonic");
    QTest::addColumn<QString>("mode");
    QTest::addColumn<QString>("scale");
    QTest::addColumn<QStringList>("numerals");
    QTest::newRow("02 on D, augmented on II, diminished third on VII")
        << "D"
        << "I"
        << "02 -2.." << QStringList{"I", "II+", "iii", "IV", "V°", "vi", "vii°"};
    QTest::newRow("harmonic minor, mode III on C")
        << "C"
        << "III"
        << "19 -36." << QStringList{"I+", "ii", "III", "IV", "v°", "vi", "vii°"};
    QTest::newRow("66 on E, five sharps")
        << "E"
        << "IV"
        << "66 o45x" << QStringList{"I+", "ii°", "iii°", "iv°", "v+", "vi+", "VII+"};
    QTest::newRow("major scale, mode VII on B")
        << "B"
        << "VII"
        << "01 .00." << QStringList{"i°", "II", "iii", "iv", "V", "VI", "vii"};
}

void ChordsWindowTest::listIsWhatTheCliPrintsForTheSameClicks() {
    QFETCH(QString, tonic);
    QFETCH(QString, mode);
    QFETCH(QString, scale);
    QFETCH(QStringList, numerals);
    clicks(tonic, mode, scale);
    const armilo::CatalogueScale* found = armilo::FindScale(scale.toStdString());
    const QList<QStringList> cli =
        CliChords({"--tonic", tonic.toStdString(), "--mode", mode.toStdString(), "--scale",
                   scale.toStdString(), "--summary", "--table", std::to_string(found->family + 1)});
    QCOMPARE(cli.size(), 7);
    QList<QStringList> expected;
    for (int d = 0; d < 7; ++d) expected << AsTheWindowWrites(cli[d], numerals[d]);
    // The block's first mode from its own row and from its formula row.
    for (int row : {0, 1}) {
        QVERIFY(openChords(row) != nullptr);
        QCOMPARE(shown(), expected);
        QVERIFY(chordsWindow()->isVisible());
    }
    QVERIFY2(chordsWindow()->heading().startsWith("Mode " + mode),
             qPrintable(chordsWindow()->heading()));
}

void ChordsWindowTest::entryOnModeRowsOnlyAndTheWindowMadeOnFirstUse() {
    QVERIFY(chordsWindow() == nullptr);
    clicks("D", "I", "02 -2..");
    QCOMPARE(list()->rowCount(), 15);
    // Mode III's rows: after the list's own entries, above the sound entries.
    for (int row : {4, 5}) {
        QMenu* menu = list()->showContextMenu(row, list()->mapToGlobal(QPoint(20, 40)));
        QVERIFY(menu != nullptr);
        const QStringList texts = Texts(menu);
        menu->close();
        const auto at = texts.indexOf(kEntry);
        QVERIFY2(at > 0 && texts[at - 1] == "|", qPrintable(texts.join(',')));
        QVERIFY2(at < texts.indexOf(QStringLiteral("Écouter ce mode")),
                 qPrintable(texts.join(',')));
    }
    QVERIFY(chordsWindow() == nullptr);  // a menu alone makes no window
    // The closing row and no row have no mode.
    QVERIFY(openChords(14) == nullptr);
    QVERIFY(openChords(-1) == nullptr);
    QVERIFY(chordsWindow() == nullptr);
    ChordsWindow* first = openChords(4);
    QVERIFY(first != nullptr);
    QCOMPARE(first->table()->item(0, 1)->text(), QStringLiteral("fa♯ m"));
    // Another mode reuses the window; clearing the list leaves it as it was.
    QCOMPARE(openChords(12), first);
    QCOMPARE(first->table()->item(0, 1)->text(), QStringLiteral("do♯ (3d 5d)"));
    list()->clear();
    QCOMPARE(first->table()->item(0, 1)->text(), QStringLiteral("do♯ (3d 5d)"));
    QCOMPARE(window_->findChildren<ChordsWindow*>().size(), 1);
}

void ChordsWindowTest::aClickPlaysTheChordItsCellBelongsTo() {
    clicks("D", "I", "02 -2..");
    ChordsWindow* chords = openChords(0);
    QVERIFY(chords != nullptr);
    // Degree VII: C# Eb G, then B: C#4 is 61.
    const std::vector<int> triad = {61, 63, 67}, seventh = {61, 63, 67, 71};
    for (int column = 0; column < 7; ++column) {
        QCOMPARE(chords->sequenceAt(6, column),
                 armilo::sound::ChordSequence(column < 4 ? triad : seventh));
    }
    QVERIFY(chords->sequenceAt(7, 1).empty());
    QVERIFY(chords->sequenceAt(0, -1).empty());
    // Clicks and keys on every cell, before any sound could load, leave the window standing.
    QTableWidget* table = chords->table();
    for (int row = 0; row < 7; ++row) {
        for (int column = 0; column < 7; ++column) {
            QTest::mouseClick(table->viewport(), Qt::LeftButton, {},
                              table->visualItemRect(table->item(row, column)).center());
        }
    }
    QTest::keyClick(table, Qt::Key_Return);
    QTest::keyClick(table, Qt::Key_Space);
    QVERIFY(chords->isVisible());
}

void ChordsWindowTest::copyGivesTheListAsTsvAndHtml() {
    clicks("A", "I", "19 -36.");
    ChordsWindow* chords = openChords(0);
    QVERIFY(chords != nullptr);
    QGuiApplication::clipboard()->clear();
    QTest::keyClick(chords->table(), Qt::Key_C, Qt::ControlModifier);
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    QVERIFY(data != nullptr);
    const QStringList lines = data->text().split('\n');
    QCOMPARE(lines.size(), 9);  // captions, seven degrees, the last line's end
    QCOMPARE(lines[0], QStringLiteral("degré\ttriade\tnotes de la triade\tnom de la triade\t"
                                      "septième\tnotes de la septième\tnom de la septième"));
    QCOMPARE(lines[1], shown()[0].join(QLatin1Char('\t')));
    QCOMPARE(
        shown()[2].join('\t'),
        QStringLiteral("III+\tdo aug\tdo mi sol♯\tquinte augmentée\tdo augMaj7\tdo mi sol♯ si\t"
                       "augmenté septième majeure"));
    QCOMPARE(lines[7], shown()[6].join('\t'));
    // The report's HTML fragment, its cells marked as text for a spreadsheet.
    QVERIFY(data->html().contains(QStringLiteral(">notes de la septième</th>")));
    QVERIFY(data->html().contains(QStringLiteral("<td sdnum=\"1036;0;@\">sol♯ dim7</td>")));
}

void ChordsWindowTest::assistiveToolsReadATable() {
    clicks("D", "I", "02 -2..");
    ChordsWindow* chords = openChords(0);
    QVERIFY(chords != nullptr);
    QAccessibleInterface* table = QAccessible::queryAccessibleInterface(chords->table());
    QVERIFY(table != nullptr);
    QCOMPARE(table->role(), QAccessible::Table);
    QCOMPARE(table->text(QAccessible::Name), kTitle);
    QCOMPARE(chords->windowTitle(), kTitle);
    QVERIFY(table->text(QAccessible::Description).startsWith(QStringLiteral("Mode I")));
    QAccessibleTableInterface* cells = table->tableInterface();
    QVERIFY(cells != nullptr);
    QCOMPARE(cells->rowCount(), 7);
    QCOMPARE(cells->columnCount(), 7);
    QCOMPARE(cells->columnDescription(3), QStringLiteral("nom de la triade"));
    QCOMPARE(cells->cellAt(6, 3)->text(QAccessible::Name),
             QStringLiteral("tierce diminuée, quinte diminuée"));
}

void ChordsWindowTest::aWindowOfItsOwnThatClosesByKeyOrButton() {
    clicks("D", "I", "02 -2..");
    ChordsWindow* chords = openChords(0);
    QVERIFY(chords != nullptr);
    // The mode, its family and scale as the summary box names them, then its notes.
    QCOMPARE(chords->heading(),
             QStringLiteral("Mode I (ionien ♭2) de Tonale 02 -2.. : ré mi♭ fa♯ sol la si do♯"));
    QAccessibleInterface* window = QAccessible::queryAccessibleInterface(chords);
    QCOMPARE(window->role(), QAccessible::Window);
    QCOMPARE(window->text(QAccessible::Name), kTitle);
    QVERIFY(QTest::qWaitForWindowActive(chords));
    QTest::keyClick(chords->table(), Qt::Key_Escape);
    QVERIFY(!chords->isVisible());
    QCOMPARE(openChords(0), chords);
    QVERIFY(chords->isVisible());
    auto* close = chords->findChild<QPushButton*>(QStringLiteral("chordsClose"));
    QVERIFY(close != nullptr);
    QCOMPARE(close->text(), QStringLiteral("Fermer"));
    QTest::mouseClick(close, Qt::LeftButton);
    QVERIFY(!chords->isVisible());
}

// A screen reader's road, with no sound to be had: the report's cells open the mode view and the
// chords window by their actions, and a chord's « Écouter » plays it; the box that says there is
// no sound comes over the window that played, which has the focus again once it is answered.
void ChordsWindowTest::everyWindowOpensAndPlaysByAccessibleActions() {
    qputenv("ARMILO_SOUNDFONT", QDir(QDir::tempPath()).filePath("armilo-none.sf2").toLocal8Bit());
    clicks("D", "I", "02 -2..");
    QAccessibleTableInterface* report =
        QAccessible::queryAccessibleInterface(list())->tableInterface();
    const auto actionsOf = [](QAccessibleInterface* cell) {
        return cell->actionInterface() != nullptr ? cell->actionInterface()->actionNames()
                                                  : QStringList();
    };
    // A mode's row offers its menu's entries; the closing row has no mode to offer.
    for (int row : {4, 5}) {
        const QStringList names = actionsOf(report->cellAt(row, 3));
        for (const char* entry :
             {"Voir ce mode", "Écouter ce mode", "Accords de ce mode", "Chercher une gamme…"})
            QVERIFY2(names.contains(QString::fromUtf8(entry)), qPrintable(names.join(',')));
    }
    QVERIFY(!actionsOf(report->cellAt(14, 3)).contains(QStringLiteral("Voir ce mode")));
    // An entry the menu offers disabled is no action: nothing is selected to copy.
    QVERIFY(!actionsOf(report->cellAt(4, 3)).contains(QStringLiteral("Copier")));

    QList<QWidget*> boxParents;
    QTimer answer;
    connect(&answer, &QTimer::timeout, this, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box == nullptr) return;
        boxParents << box->parentWidget();
        box->accept();
    });
    answer.start(10);

    report->cellAt(4, 3)->actionInterface()->doAction(kEntry);
    QTRY_VERIFY(chordsWindow() != nullptr && chordsWindow()->isVisible());
    QCOMPARE(chordsWindow()->table()->item(0, 1)->text(), QStringLiteral("fa♯ m"));
    QTRY_COMPARE(QApplication::activeWindow(), chordsWindow());
    QAccessibleInterface* chord = QAccessible::queryAccessibleInterface(chordsWindow()->table())
                                      ->tableInterface()
                                      ->cellAt(6, 1);
    QCOMPARE(actionsOf(chord), QStringList{QStringLiteral("Écouter")});
    chord->actionInterface()->doAction(QStringLiteral("Écouter"));
    QTRY_COMPARE(boxParents.size(), 1);
    QCOMPARE(boxParents.last(), chordsWindow());
    QCOMPARE(chordsWindow()->table()->currentRow(), 6);
    QTRY_COMPARE(QApplication::activeWindow(), chordsWindow());

    report->cellAt(8, 3)->actionInterface()->doAction(QStringLiteral("Voir ce mode"));
    ModeView* view = nullptr;
    QTRY_VERIFY((view = window_->findChild<ModeView*>()) != nullptr && view->isVisible());
    QCOMPARE(view->mode().name, std::string("V"));
    QTRY_COMPARE(QApplication::activeWindow(), view);
    const QRectF head = view->staff()->currentLayout().heads[0];
    QTest::mouseClick(view->staff(), Qt::LeftButton, {}, head.center().toPoint());
    QTRY_COMPARE(boxParents.size(), 2);
    QCOMPARE(boxParents.last(), view);
    QTRY_COMPARE(QApplication::activeWindow(), view);

    // From the main window, the box is the main window's.
    window_->activateWindow();
    QTRY_COMPARE(QApplication::activeWindow(), window_.get());
    report->cellAt(0, 3)->actionInterface()->doAction(QStringLiteral("Écouter ce mode"));
    QTRY_COMPARE(boxParents.size(), 3);
    QCOMPARE(boxParents.last(), window_.get());
    qunsetenv("ARMILO_SOUNDFONT");
}

// The chords window and the mode view, frame and all, inside the screen's work area, and small
// enough to fit one of 800 x 600; what they show then scrolls.
void ChordsWindowTest::windowsFitTheScreen() {
    clicks("D", "I", "02 -2..");
    QAccessibleTableInterface* report =
        QAccessible::queryAccessibleInterface(list())->tableInterface();
    report->cellAt(4, 3)->actionInterface()->doAction(QStringLiteral("Voir ce mode"));
    ModeView* view = nullptr;
    QTRY_VERIFY((view = window_->findChild<ModeView*>()) != nullptr && view->isVisible());
    ChordsWindow* chords = openChords(4);
    QVERIFY(chords != nullptr);
    const QRect available = chords->screen()->availableGeometry();
    for (QWidget* shown : {static_cast<QWidget*>(view), static_cast<QWidget*>(chords)}) {
        QVERIFY(QTest::qWaitForWindowExposed(shown));
        const QString name = shown->objectName();
        QVERIFY2(available.contains(shown->frameGeometry()),
                 qPrintable(name + QStringLiteral(" at %1,%2 %3x%4")
                                       .arg(shown->frameGeometry().x())
                                       .arg(shown->frameGeometry().y())
                                       .arg(shown->frameGeometry().width())
                                       .arg(shown->frameGeometry().height())));
        const QSize least = shown->minimumSizeHint().expandedTo(shown->minimumSize());
        QVERIFY2(least.width() <= 780 && least.height() <= 540,
                 qPrintable(name +
                            QStringLiteral(" needs %1x%2").arg(least.width()).arg(least.height())));
    }
    // The buttons stay in view; the chords' last column can be scrolled to.
    for (QPushButton* button : view->findChildren<QPushButton*>())
        QVERIFY2(view->rect().contains(QRect(button->mapTo(view, QPoint()), button->size())),
                 qPrintable(button->text()));
    QTableWidget* table = chords->table();
    table->scrollToItem(table->item(6, 6));
    QVERIFY(table->viewport()->rect().intersects(table->visualItemRect(table->item(6, 6))));
}

QTEST_MAIN(ChordsWindowTest)
#include "chords_window_test.moc"
