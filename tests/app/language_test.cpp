// The window's language: the choice under the legend is kept and takes effect at the next
// start, and a window started in English shows the stored form and its menus in English.
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include "exercises/answer_check.h"
#include "main_window/gammes_window.h"
#include "main_window/help_windows.h"
#include "report_list/report_list.h"
#include "selection/calculator_state.h"
#include "shared/language.h"
#include "shared/menu_entries.h"
#include "shared/wording.h"
#include "widgets/edit_box.h"
#include "window_clicks.h"

using armilo::Language;
using armilo::ui::LanguageChoice;

class LanguageTest : public QObject {
    Q_OBJECT

  private slots:
    void choiceIsKeptForTheNextStart();
    void englishWindowShowsEnglish();
    void englishMenusShowEnglish();
    void englishChordNames();
};

void LanguageTest::choiceIsKeptForTheNextStart() {
    QWidget owner;
    QWidget* legend = ShowLegend(&owner);
    auto* choice = legend->findChild<QComboBox*>("language");
    auto* note = legend->findChild<QLabel*>("languageNote");
    QVERIFY(choice != nullptr && note != nullptr);
    QCOMPARE(choice->currentText(), QString("Langue du système"));
    QCOMPARE(armilo::ui::StoredLanguageChoice(), LanguageChoice::kSystem);

    const struct {
        QString item;
        LanguageChoice stored;
        bool noted;  // differs from the language this run speaks (French)
    } steps[] = {{"English", LanguageChoice::kEnglish, true},
                 {"Français", LanguageChoice::kFrench, false},
                 {"Langue du système", LanguageChoice::kSystem, false}};
    for (const auto& step : steps) {
        const int index = choice->findText(step.item);
        QVERIFY(index >= 0);
        choice->setCurrentIndex(index);
        emit choice->activated(index);
        QCOMPARE(armilo::ui::StoredLanguageChoice(), step.stored);
        QCOMPARE(!note->text().isEmpty(), step.noted);
    }
    QCOMPARE(armilo::ui::LanguageOf(LanguageChoice::kEnglish), Language::kEnglish);
    QCOMPARE(armilo::ui::LanguageOf(LanguageChoice::kFrench), Language::kFrench);
}

void LanguageTest::englishWindowShowsEnglish() {
    QVERIFY(armilo::ui::InstallTranslations(*qApp, Language::kEnglish));
    armilo::CalculatorState state;
    TGammes window(state);
    QCOMPARE(window.findChild<QPushButton*>("Baffiche")->text(), QString("4: Show the scales"));
    QCOMPARE(window.findChild<QPushButton*>("Bdiaton3")->text(), QString("5: diatonic"));
    QCOMPARE(window.findChild<QLabel*>("L1n")->text(), QString("One"));
    QCOMPARE(window.findChild<QLabel*>("Label1")->text(),
             QString("dorvela offers you this scale calculator"));
}

// A summary box's and a table row's context menus, as a right click opens them: every entry,
// ours and the toolkit's own, in English.
void LanguageTest::englishMenusShowEnglish() {
    QVERIFY(armilo::ui::InstallTranslations(*qApp, Language::kEnglish));
    armilo::CalculatorState state;
    TGammes window(state);
    window.show();
    using armilo::ui_test::Find;
    armilo::ui_test::Press(Find<QPushButton>(window, "Baffiche"));
    auto& list = Find<armilo::ui::ReportList>(window, "ListView1");
    for (int family = 1; family <= 7 && list.rowCount() == 0; ++family)
        armilo::ui_test::Press(Find<QPushButton>(window, QStringLiteral("Bdiaton%1").arg(family)));
    QVERIFY(list.rowCount() > 0);

    QStringList french;
    for (const armilo::menus::MenuEntry& entry : armilo::menus::MenuEntries())
        if (!entry.label.empty()) french << QString::fromUtf8(entry.label.data());
    const auto check = [&french](const QMenu* menu, const QString& expected) {
        QVERIFY(menu != nullptr);
        QStringList texts;
        for (const QAction* action : menu->actions())
            if (!action->isSeparator()) texts << action->text();
        QVERIFY2(texts.contains(expected), qPrintable(texts.join(" | ")));
        for (const QString& text : texts) {
            QVERIFY2(!french.contains(text), qPrintable("French entry: " + text));
            // Qt's own entries: « Annu&ler », « &Copier »… under a French toolkit catalogue.
            QVERIFY2(!text.contains(QStringLiteral("Copier")) && !text.contains("Coller"),
                     qPrintable("French entry: " + text));
        }
    };

    auto& box = Find<armilo::ui::EditBox>(window, "Edit1");
    bool shown = false;
    QTimer::singleShot(0, &box, [&] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        check(menu, QStringLiteral("Listen to the Scale"));
        shown = true;
        if (menu != nullptr) menu->close();
    });
    const QPoint at(5, 5);
    QContextMenuEvent event(QContextMenuEvent::Mouse, at, box.mapToGlobal(at));
    QApplication::sendEvent(&box, &event);
    QVERIFY(shown);

    QMenu* menu = list.showContextMenu(1, list.mapToGlobal(QPoint(10, 10)));
    check(menu, QStringLiteral("Chords of This Mode"));
    if (menu != nullptr) menu->close();
}

// The window's chord names come from the catalogue: a named shape, and a shape named by its
// intervals with a multiplied quality (armilo-cli's wording test has the whole table).
void LanguageTest::englishChordNames() {
    QVERIFY(armilo::ui::InstallTranslations(*qApp, Language::kEnglish));
    const struct {
        int size;
        std::array<int, 3> qualities;
        QString english;
        bool read;  // within the reach of the catalogue's chords, so an answer may name it
    } cases[] = {{4, {-1, -1, -1}, "half-diminished seventh", true},
                 {3, {-1, -1, 0}, "diminished triad", true},
                 {3, {0, 2, 0}, "major third, doubly augmented fifth", true},
                 {4,
                  {-4, 0, 7},
                  "triply diminished third, perfect fifth, seventh augmented 7 "
                  "times",
                  false}};
    for (const auto& c : cases) {
        armilo::Chord chord;
        chord.size = c.size;
        chord.intervals = {{{3, c.qualities[0]}, {5, c.qualities[1]}, {7, c.qualities[2]}}};
        QCOMPARE(armilo::ui::ChordNameText(chord), c.english);
        if (!c.read) continue;
        // An answer typed with that name is read as that chord, as the exercises read it.
        const auto read = armilo::ParseChordName(
            "E♭  " + c.english.toUpper().toStdString(), [](const armilo::Chord& shape) {
                return armilo::ui::ChordNameText(shape).toStdString();
            });
        QVERIFY2(read.has_value(), qPrintable(c.english));
        QCOMPARE(read->root, (armilo::SpelledNote{2, -1}));
        QCOMPARE(read->size, c.size);
        for (int i = 0; i + 1 < c.size; ++i)
            QCOMPARE(read->intervals[static_cast<std::size_t>(i)],
                     chord.intervals[static_cast<std::size_t>(i)]);
    }
    QVERIFY(!armilo::ParseChordName("E♭ major triadx", [](const armilo::Chord& shape) {
        return armilo::ui::ChordNameText(shape).toStdString();
    }));
}

int main(int argc, char* argv[]) {
    QTemporaryDir settings;  // the choice is kept away from the user's own
    qputenv("XDG_CONFIG_HOME", settings.path().toUtf8());
    QApplication app(argc, argv);
    LanguageTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "language_test.moc"
