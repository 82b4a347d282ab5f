// « Chercher une gamme… » in the real window: the results follow the typed line, and a result
// applied from the search window leaves the form as armilo-cli's own clicks do.
#include <QAbstractItemView>
#include <QAccessible>
#include <QApplication>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTableView>
#include <QTimer>
#include <QToolButton>
#include <QtTest>
#include <sstream>

#include "cli.h"
#include "main_window/gammes_window.h"
#include "notation/note_input.h"
#include "report_list/report_list.h"
#include "search/search_window.h"
#include "selection/catalogue.h"
#include "selection/selection.h"
#include "widgets/edit_box.h"
#include "widgets/piano_keyboard.h"
#include "widgets/radio_group.h"
#include "window_fixture.h"

namespace {

using armilo::ui::RadioGroup;
using armilo::ui::SearchControl;
using armilo::ui::SearchWindow;

// The seven boxes of armilo-cli's last --show, done after these arguments.
QStringList CliBoxes(std::vector<std::string> args) {
    std::ostringstream out, err;
    args.push_back("--show");
    if (armilo::cli::run(args, out, err) != 0) return {QString::fromStdString(err.str())};
    const QStringList lines =
        QString::fromStdString(out.str()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    return lines.mid(lines.size() - 7);
}

// The arguments that click what a result names.
std::vector<std::string> ClicksOf(const armilo::ScalePlacement& p) {
    return {"--tonic", std::string(armilo::TonicCaptions[static_cast<std::size_t>(p.tonic - 1)]),
            "--mode",  std::string(armilo::ModeCaptions[static_cast<std::size_t>(p.mode - 1)]),
            "--scale", std::string(p.scale->label)};
}

// A family as armilo-cli names it ("melode"), as the window's summary boxes do ("Mélode").
QString FamilyAsTheBoxesSay(const QString& cli) {
    static const QMap<QString, QString> families = {
        {"tonice", "Tonice"}, {"tonale", "Tonale"},   {"melode", "Mélode"},  {"median", "Médiane"},
        {"domine", "Domine"}, {"harmone", "Harmone"}, {"sensive", "Sensive"}};
    return families.value(cli);
}

}  // namespace

class SearchWindowTest : public QObject, armilo::ui_test::WindowFixture {
    Q_OBJECT

  private slots:
    void init() { QVERIFY(openWindow(Until::Active)); }
    void cleanup() { closeWindow(); }
    void appliedResultsLeaveTheFormAsTheCliClicks_data();
    void appliedResultsLeaveTheFormAsTheCliClicks();
    void resultsFollowTheTypedLineAndTheSwitch();
    void aModesNameFindsWhatTheCliFinds();
    void columnsHoldEveryTextAndStayAsTheyAre();
    void keyAndMenusOpenTheOneSearchWindow();
    void rowsReadAsTheCliFindsAndApplyByTheirAction();

  private:
    SearchControl& control() const {
        return *window_->findChild<SearchControl*>(QStringLiteral("search"));
    }
    QStringList boxes() const {
        QStringList texts;
        for (int b = 1; b <= 7; ++b)
            texts << window_->findChild<armilo::ui::EditBox*>(QStringLiteral("Edit%1").arg(b))
                         ->text();
        return texts;
    }
    template <class Control>
    Control* in(QWidget* widget, const char* name) const {
        return widget->findChild<Control*>(QString::fromLatin1(name));
    }
};

void SearchWindowTest::appliedResultsLeaveTheFormAsTheCliClicks_data() {
    QTest::addColumn<QString>("notes");
    QTest::addColumn<bool>("bySound");
    QTest::addColumn<int>("first");   // result applied by Return
    QTest::addColumn<int>("second");  // then this one by a double click
    QTest::newRow("spelled, two families") << QStringLiteral("re mib fa#") << false << 0 << 40;
    QTest::newRow("five sharps") << QStringLiteral("x^F") << false << 0 << 0;
    QTest::newRow("by sound, last result") << QStringLiteral("B#, E") << true << 3 << -1;
}

void SearchWindowTest::appliedResultsLeaveTheFormAsTheCliClicks() {
    QFETCH(QString, notes);
    QFETCH(bool, bySound);
    QFETCH(int, first);
    QFETCH(int, second);
    SearchWindow* search = control().open();
    search->setBySound(bySound);
    QTest::keyClicks(in<QLineEdit>(search, "searchNotes"), notes);
    const auto& results = search->results();
    QVERIFY(static_cast<int>(results.size()) > first);
    if (second < 0) second = static_cast<int>(results.size()) - 1;
    QVERIFY(second < static_cast<int>(results.size()));
    const armilo::ScalePlacement a = *results[static_cast<std::size_t>(first)];
    const armilo::ScalePlacement b = *results[static_cast<std::size_t>(second)];

    // Return on a row: one click on each control, as a user makes them.
    auto* tonic = in<RadioGroup>(window_.get(), "RGtonalite");
    auto* mode = in<RadioGroup>(window_.get(), "RGmodalite");
    const QString groupName =
        QString::fromUtf8(armilo::Families()[static_cast<std::size_t>(a.scale->family)].groupName);
    auto* group = window_->findChild<RadioGroup*>(groupName);
    QSignalSpy tonicClicks(tonic, &RadioGroup::clicked);
    QSignalSpy modeClicks(mode, &RadioGroup::clicked);
    QSignalSpy scaleClicks(group, &RadioGroup::clicked);
    QSignalSpy shows(in<QPushButton>(window_.get(), "Baffiche"), &QPushButton::clicked);
    auto* table = in<QAbstractItemView>(search, "searchResults");
    table->setFocus();
    table->setCurrentIndex(table->model()->index(first, 0));
    QTest::keyClick(table, Qt::Key_Return);
    QCOMPARE(tonicClicks.count(), 1);
    QCOMPARE(modeClicks.count(), 1);
    QCOMPARE(scaleClicks.count(), 1);
    QCOMPARE(shows.count(), 1);
    QCOMPARE(in<QTabWidget>(window_.get(), "PCgamma")->currentIndex(), a.scale->family);
    QCOMPARE(tonic->ItemIndex(), a.tonic - 1);
    QCOMPARE(mode->ItemIndex(), a.mode - 1);
    QCOMPARE(boxes(), CliBoxes(ClicksOf(a)));

    // A double click on another row: the form goes on from there, as the CLI's clicks do. The
    // toolkit's double click is a press and a release, then the double-click event.
    const QModelIndex other = table->model()->index(second, 1);
    table->scrollTo(other);
    const QPoint at = table->visualRect(other).center();
    QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, at);
    QCOMPARE(boxes(), CliBoxes(ClicksOf(a)));  // a single click applies nothing
    QTest::mouseDClick(table->viewport(), Qt::LeftButton, {}, at);
    std::vector<std::string> both = ClicksOf(a);
    both.push_back("--show");
    for (const std::string& arg : ClicksOf(b)) both.push_back(arg);
    QCOMPARE(boxes(), CliBoxes(both));
    QCOMPARE(in<QTabWidget>(window_.get(), "PCgamma")->currentIndex(), b.scale->family);
}

void SearchWindowTest::resultsFollowTheTypedLineAndTheSwitch() {
    SearchWindow* search = control().open();
    auto* line = in<QLineEdit>(search, "searchNotes");
    auto* status = in<QLabel>(search, "searchStatus");
    QTest::keyClicks(line, QStringLiteral("do mi"));
    const auto spelled = armilo::ParseNoteList("C E").notes;
    QVERIFY(search->results() == armilo::FindScales(spelled, armilo::MatchBy::Spelling));
    QVERIFY(status->text().startsWith(
        QStringLiteral("%1 gammes trouvées").arg(search->results().size())));
    // A bad note empties the table and says which note and how to write one.
    QTest::keyClicks(line, QStringLiteral(" H"));
    QVERIFY(search->results().empty());
    QVERIFY2(status->text().startsWith(QStringLiteral("Note illisible « H » ; une note s'écrit")),
             qPrintable(status->text()));
    QTest::keyClick(line, Qt::Key_Backspace);
    QTest::keyClicks(line, QStringLiteral("B#"));
    QVERIFY(search->results() ==
            armilo::FindScales(armilo::ParseNoteList("C E B#").notes, armilo::MatchBy::Spelling));
    QTest::mouseClick(in<QRadioButton>(search, "searchBySound"), Qt::LeftButton);
    QVERIFY(search->results() ==
            armilo::FindScales(armilo::ParseNoteList("C E C").notes, armilo::MatchBy::Sound));
    // Nothing spells one letter twice.
    QTest::mouseClick(in<QRadioButton>(search, "searchBySpelling"), Qt::LeftButton);
    line->setText(QStringLiteral("do do♯"));
    QVERIFY(search->results().empty());
    QVERIFY(status->text().startsWith(QStringLiteral("Aucune gamme")));
    // A key adds its plain or sharp name at the end of the line; the keys of the notes typed
    // carry their names as typed.
    auto* keys = in<armilo::ui::PianoKeyboard>(search, "searchKeyboard");
    QTest::mouseClick(keys, Qt::LeftButton, {}, keys->keyRect(66).center().toPoint());
    QCOMPARE(line->text(), QStringLiteral("do do♯ fa♯"));
    QTest::mouseClick(keys, Qt::LeftButton, {}, keys->keyRect(64).center().toPoint());
    QCOMPARE(line->text(), QStringLiteral("do do♯ fa♯ mi"));
    line->setText(QStringLiteral("si# Eb"));
    QCOMPARE(keys->marks().size(), 2u);
    QCOMPARE(keys->marks()[0].midi, 60);
    QCOMPARE(keys->marks()[0].label, QStringLiteral("si♯"));
    QCOMPARE(keys->marks()[1].midi, 63);
}

// A name typed in place of notes: the rows of armilo-cli --find-name, each with the mode's name;
// a name mistyped is read as notes, and the nearest names are suggested.
void SearchWindowTest::aModesNameFindsWhatTheCliFinds() {
    SearchWindow* search = control().open();
    auto* line = in<QLineEdit>(search, "searchNotes");
    auto* status = in<QLabel>(search, "searchStatus");
    auto* table = in<QAbstractItemView>(search, "searchResults");
    const std::pair<QString, QString> kNames[] = {
        {QStringLiteral("Lydien B7"), QStringLiteral("lydien dominant")},
        {QStringLiteral("harmonic minor"), QStringLiteral("mineur harmonique")}};
    for (const auto& [name, primary] : kNames) {
        line->clear();
        QTest::keyClicks(line, name);
        std::ostringstream out, err;
        const std::vector<std::string> args = {"--find-name", name.toStdString(), "--tsv"};
        QCOMPARE(armilo::cli::run(args, out, err), 0);
        const QStringList cli =
            QString::fromStdString(out.str()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        const auto* model = table->model();
        QCOMPARE(model->rowCount(), cli.size());
        QVERIFY(!cli.isEmpty());
        for (int row = 0; row < model->rowCount(); ++row) {
            const QStringList cells = cli[row].split(QLatin1Char('\t'));
            QCOMPARE(model->index(row, 0).data().toString(), FamilyAsTheBoxesSay(cells[0]));
            QCOMPARE(model->index(row, 1).data().toString(), cells[1]);  // scale
            QCOMPARE(model->index(row, 2).data().toString(), cells[2]);  // mode
            QCOMPARE(model->index(row, 4).data().toString(), primary);
        }
        QVERIFY2(status->text().startsWith(
                     QStringLiteral("Le mode « %1 » : %2 ").arg(name).arg(cli.size())),
                 qPrintable(status->text()));
    }
    QCOMPARE(table->model()->headerData(4, Qt::Horizontal).toString(), QStringLiteral("Nom"));
    line->setText(QStringLiteral("dorin"));
    QVERIFY(search->results().empty());
    QVERIFY2(status->text().contains(QStringLiteral("Ou un mode : « dorien »")),
             qPrintable(status->text()));
}

// The columns before the notes are sized once, from every text they can hold: no result's text
// or caption is cut, and the columns do not move as the results change, names found included.
void SearchWindowTest::columnsHoldEveryTextAndStayAsTheyAre() {
    SearchWindow* search = control().open();
    search->setBySound(true);
    auto* line = in<QLineEdit>(search, "searchNotes");
    auto* table = in<QTableView>(search, "searchResults");
    const auto widths = [&] {
        QList<int> sizes;
        for (int c = 0; c < 5; ++c) sizes << table->columnWidth(c);
        return sizes;
    };
    const QList<int> before = widths();
    const QFontMetrics metrics(table->font());
    for (const QString& notes :
         {QStringLiteral("do"), QStringLiteral("fa# sol#"),
          QStringLiteral("ré mi fa sol la si do#"), QStringLiteral("lydien dominant")}) {
        line->setText(notes);
        QVERIFY(!search->results().empty());
        QCOMPARE(widths(), before);
        QAbstractItemModel* model = table->model();
        for (int c = 0; c < 5; ++c) {
            QVERIFY(table->horizontalHeader()->sectionSizeHint(c) <= table->columnWidth(c));
            for (int r = 0; r < model->rowCount(); ++r) {
                const QString text = model->index(r, c).data().toString();
                QVERIFY2(metrics.horizontalAdvance(text) < table->columnWidth(c),
                         qPrintable(QStringLiteral("%1 in column %2").arg(text).arg(c)));
            }
        }
    }
}

void SearchWindowTest::keyAndMenusOpenTheOneSearchWindow() {
    QVERIFY(window_->findChild<SearchWindow*>() == nullptr);  // nothing made at start-up
    QTest::keyClick(window_.get(), Qt::Key_F, Qt::ControlModifier);
    auto* search = window_->findChild<SearchWindow*>();
    QVERIFY(search != nullptr && search->isVisible());
    search->close();

    // A summary box's menu opens it on the box's notes.
    QTest::mouseClick(in<QPushButton>(window_.get(), "Baffiche"), Qt::LeftButton);
    auto* box = window_->findChild<armilo::ui::EditBox*>(QStringLiteral("Edit1"));
    bool found = false;
    QTimer::singleShot(0, box, [&] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        QAction* entry = nullptr;
        for (QAction* action : menu != nullptr ? menu->actions() : QList<QAction*>())
            if (action->text() == QStringLiteral("Chercher une gamme…")) entry = action;
        found = entry != nullptr;
        if (menu != nullptr) menu->close();
        if (entry != nullptr) entry->trigger();
    });
    QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(5, 5), box->mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(box, &event);
    QVERIFY(found);
    QCOMPARE(window_->findChildren<SearchWindow*>().size(), 1);
    QVERIFY(search->isVisible());
    QCOMPARE(in<QLineEdit>(search, "searchNotes")->text(), QStringLiteral("do ré mi fa sol la si"));

    // The report list's menu, on a mode's row, opens it on that mode's notes.
    QTest::mouseClick(in<QPushButton>(window_.get(), "Bdiaton1"), Qt::LeftButton);
    auto* list = window_->findChild<armilo::ui::ReportList*>(QStringLiteral("ListView1"));
    QMenu* menu = list->showContextMenu(2, list->mapToGlobal(QPoint(20, 40)));
    QVERIFY(menu != nullptr);
    QAction* entry = nullptr;
    for (QAction* action : menu->actions())
        if (action->text() == QStringLiteral("Chercher une gamme…")) entry = action;
    QVERIFY(entry != nullptr);
    menu->close();
    entry->trigger();
    QCOMPARE(in<QLineEdit>(search, "searchNotes")->text(), QStringLiteral("ré mi fa sol la si do"));
    QCOMPARE(window_->findChildren<SearchWindow*>().size(), 1);
}

// The rows as armilo-cli --find prints them, in the window's words: the family as its summary
// box names it, the tonic and the notes in French, and in words for a screen reader; a result's
// « Appliquer » action does what Return does.
void SearchWindowTest::rowsReadAsTheCliFindsAndApplyByTheirAction() {
    SearchWindow* search = control().open();
    QAccessibleInterface* window = QAccessible::queryAccessibleInterface(search);
    QCOMPARE(window->role(), QAccessible::Window);
    QCOMPARE(window->text(QAccessible::Name), QStringLiteral("Chercher une gamme"));
    auto* line = in<QLineEdit>(search, "searchNotes");
    const QList<QToolButton*> clear = line->findChildren<QToolButton*>();
    QCOMPARE(clear.size(), 1);
    // Every part a reader reaches is named.
    const std::pair<QObject*, QString> parts[] = {
        {line, QStringLiteral("Notes cherchées")},
        {clear.first(), QStringLiteral("Effacer les notes")},
        {in<armilo::ui::PianoKeyboard>(search, "searchKeyboard"),
         QStringLiteral("Clavier : une touche ajoute sa note")},
        {in<QAbstractItemView>(search, "searchResults"), QStringLiteral("Gammes trouvées")},
    };
    for (const auto& [part, name] : parts)
        QCOMPARE(QAccessible::queryAccessibleInterface(part)->text(QAccessible::Name), name);

    const QString typed = QStringLiteral("mi sol#");
    line->setText(typed);
    std::ostringstream out, err;
    const std::vector<std::string> args = {"--find", typed.toStdString(), "--tsv"};
    QCOMPARE(armilo::cli::run(args, out, err), 0);
    const QStringList lines =
        QString::fromStdString(out.str()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    auto* view = in<QAbstractItemView>(search, "searchResults");
    const QAbstractItemModel* model = view->model();
    QCOMPARE(model->rowCount(), lines.size());
    const QMap<QChar, QString> letters = {{'C', "do"},  {'D', "ré"}, {'E', "mi"}, {'F', "fa"},
                                          {'G', "sol"}, {'A', "la"}, {'B', "si"}};
    const QMap<QString, std::pair<QString, QString>> signs = {{"", {"", ""}},
                                                              {"+", {"♯", " dièse"}},
                                                              {"-", {"♭", " bémol"}},
                                                              {"x", {"𝄪", " double dièse"}},
                                                              {"o", {"𝄫", " double bémol"}},
                                                              {"^", {"♯𝄪", " triple dièse"}},
                                                              {"*", {"♭𝄫", " triple bémol"}},
                                                              {"+^", {"𝄪𝄪", " quadruple dièse"}},
                                                              {"-*", {"𝄫𝄫", " quadruple bémol"}}};
    QSet<QString> familiesSeen;
    for (int r = 0; r < lines.size(); ++r) {
        const QStringList cli = lines[r].split(QLatin1Char('\t'));
        QCOMPARE(cli.size(), 11);
        QStringList shown, spoken;
        for (int n = 4; n < 11; ++n) {
            const QString& note = cli[n];
            QVERIFY2(signs.contains(note.chopped(1)), qPrintable(note));
            const auto& [glyph, words] = signs[note.chopped(1)];
            shown << letters[note.back()] + glyph;
            spoken << letters[note.back()] + words;
        }
        const QStringList expected = {FamilyAsTheBoxesSay(cli[0]), cli[1], cli[2],
                                      letters[cli[3].back()], shown.join(' ')};
        QStringList read;
        for (int c : {0, 1, 2, 3, 5}) read << model->index(r, c).data().toString();
        QCOMPARE(read, expected);
        QCOMPARE(model->index(r, 5).data(Qt::AccessibleTextRole).toString(), spoken.join(", "));
        familiesSeen << cli[0];
    }
    QVERIFY(familiesSeen.contains("melode") && familiesSeen.contains("median"));

    // A reader applies a row by its cell's action, as Return does.
    const int row = static_cast<int>(lines.size()) - 1;
    const armilo::ScalePlacement last = *search->results()[static_cast<std::size_t>(row)];
    QAccessibleInterface* cell =
        QAccessible::queryAccessibleInterface(view)->tableInterface()->cellAt(row, 1);
    QCOMPARE(cell->text(QAccessible::Name), lines[row].split('\t')[1]);
    QVERIFY(cell->actionInterface() != nullptr);
    QCOMPARE(cell->actionInterface()->actionNames(), QStringList{QStringLiteral("Appliquer")});
    cell->actionInterface()->doAction(QStringLiteral("Appliquer"));
    QTRY_COMPARE(boxes(), CliBoxes(ClicksOf(last)));
    QCOMPARE(view->currentIndex().row(), row);
}

QTEST_MAIN(SearchWindowTest)
#include "search_window_test.moc"
