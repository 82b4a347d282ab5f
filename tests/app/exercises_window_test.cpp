// « Exercices… »: opened by Ctrl+E and from both menus, made on first use; one series of each kind
// answered through the keyboard, right and wrong, its score and mistakes against the answers
// given and the scores kept; the worksheet's PDF read back by pdftotext.
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QProcess>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

#include "exercises/answer_check.h"
#include "exercises/exercise_wording.h"
#include "exercises/exercises_window.h"
#include "exercises/worksheet.h"
#include "notation/note_names.h"
#include "report_list/report_list.h"
#include "selection/catalogue.h"
#include "shared/french_translations.h"
#include "spelling/spelling.h"
#include "window_fixture.h"

using armilo::ExerciseKind;
using armilo::Question;
using armilo::ui::ExercisesWindow;
using namespace armilo::ui_test;

namespace {

template <typename T>
T* Child(const QWidget& parent, const QString& name) {
    auto* child = parent.findChild<T*>(name);
    if (child == nullptr) qFatal("no %s", qPrintable(name));
    return child;
}

// The item at `index` chosen from the keyboard: Home, then Down as often as needed.
void ChooseByKeys(QComboBox* box, int index) {
    box->setFocus();
    QTest::keyClick(box, Qt::Key_Home);
    for (int i = 0; i < index; ++i) QTest::keyClick(box, Qt::Key_Down);
    QCOMPARE(box->currentIndex(), index);
}

QString Ascii(std::span<const armilo::SpelledNote> notes) {
    QStringList names;
    for (const armilo::SpelledNote& note : notes)
        names << QString::fromStdString(armilo::AsciiName(note));
    return names.join(QLatin1Char(' '));
}

// The note on the next letter that sounds the same, within five signs.
armilo::SpelledNote Enharmonic(armilo::SpelledNote note) {
    constexpr int kNatural[] = {0, 2, 4, 5, 7, 9, 11};
    for (const int step : {1, 6}) {
        const int letter = (note.letter + step) % 7;
        int signs = (armilo::PitchClass(note) - kNatural[letter] + 12) % 12;
        if (signs > 6) signs -= 12;
        if (signs >= -5 && signs <= 5) return {letter, signs};
    }
    qFatal("no enharmonic");
}

}  // namespace

class ExercisesWindowTest : public QObject, public WindowFixture {
    Q_OBJECT

  private slots:
    void initTestCase() { InstallFrenchTranslations(*qApp); }
    void init() { QVERIFY(openWindow(Until::Active)); }
    void cleanup() { closeWindow(); }
    void openedByItsKeyAndItsMenusOnFirstUse();
    void oneSeriesOfEachKindScoredAsAnswered_data();
    void oneSeriesOfEachKindScoredAsAnswered();
    void unreadableAnswersAreSaidAndNotCounted();
    void worksheetAndKeyReadBackFromThePdf();
};

void ExercisesWindowTest::openedByItsKeyAndItsMenusOnFirstUse() {
    QVERIFY(window_->findChild<ExercisesWindow*>() == nullptr);
    QTest::keyClick(window_.get(), Qt::Key_E, Qt::ControlModifier);
    auto* opened = window_->findChild<ExercisesWindow*>();
    QVERIFY(opened != nullptr);
    QVERIFY(QTest::qWaitForWindowExposed(opened));
    QCOMPARE(opened->windowTitle(), QStringLiteral("Exercices"));
    opened->close();
    // From the list's menu: the same window again, not a second one.
    auto* list = Child<armilo::ui::ReportList>(*window_, QStringLiteral("ListView1"));
    QMenu* menu = list->showContextMenu(-1, list->mapToGlobal(QPoint(20, 40)));
    QVERIFY(menu != nullptr);
    QAction* entry = nullptr;
    for (QAction* action : menu->actions())
        if (action->text() == QStringLiteral("Exercices…")) entry = action;
    QVERIFY(entry != nullptr);
    QCOMPARE(entry->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_E));
    entry->trigger();
    menu->close();
    QCOMPARE(window_->findChildren<ExercisesWindow*>().size(), 1);
    QVERIFY(opened->isVisible());
}

void ExercisesWindowTest::oneSeriesOfEachKindScoredAsAnswered_data() {
    QTest::addColumn<int>("kind");
    for (const ExerciseKind kind : armilo::kExerciseKinds)
        QTest::newRow(armilo::ExerciseWord(kind).data()) << static_cast<int>(kind);
}

// Answers 1 and 3 right, 2 and 4 wrong, each through the keys a user presses.
void ExercisesWindowTest::oneSeriesOfEachKindScoredAsAnswered() {
    QFETCH(int, kind);
    QTemporaryDir config;
    qputenv("XDG_CONFIG_HOME", config.path().toUtf8());
    ExercisesWindow window(window_.get(), nullptr);
    window.show();
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    armilo::SeriesOptions options;
    options.kind = armilo::kExerciseKinds[static_cast<std::size_t>(kind)];
    options.count = 4;
    options.seed = 20261219;
    options.range.maxSigns = 3;
    if (options.kind == ExerciseKind::Hear) options.choices = armilo::HearChoices::Family;
    window.setOptions(options);
    QTest::keyClick(Child<QPushButton>(window, QStringLiteral("exerciseStart")), Qt::Key_Space);
    QCOMPARE(window.series().size(), 4u);
    auto* line = Child<QLineEdit>(window, QStringLiteral("exerciseAnswer"));
    auto* check = Child<QPushButton>(window, QStringLiteral("exerciseCheck"));
    auto* next = Child<QPushButton>(window, QStringLiteral("exerciseNext"));
    QStringList expectedMistakes;
    for (int i = 0; i < 4; ++i) {
        QCOMPARE(window.current(), i);
        const Question& q = window.series()[static_cast<std::size_t>(i)];
        QCOMPARE(Child<QLabel>(window, QStringLiteral("exerciseQuestion"))->text(),
                 armilo::ui::ExerciseWording::question(q));
        const bool right = i % 2 == 0;
        const armilo::ScalePlacement& p = *q.placement;
        switch (q.kind) {
            case ExerciseKind::Write: {
                auto notes = p.notes;
                if (!right) notes[2] = Enharmonic(notes[2]);
                QTest::keyClicks(line, Ascii(notes));
                QTest::keyClick(line, Qt::Key_Return);
                if (!right)
                    QVERIFY2(window.feedback().contains(QStringLiteral("même son, autre lettre")),
                             qPrintable(window.feedback()));
                break;
            }
            case ExerciseKind::Chord: {
                const armilo::Chord chord =
                    armilo::ChordOnDegree(p.notes, q.degree, right ? q.chordSize : 7 - q.chordSize);
                QTest::keyClicks(line, QString::fromStdString(armilo::ChordAsciiSymbol(chord)));
                QTest::keyClick(line, Qt::Key_Return);
                break;
            }
            case ExerciseKind::Hear: {
                auto* scale = Child<QComboBox>(window, QStringLiteral("exerciseHeardScale"));
                const int wanted =
                    scale->findData(static_cast<int>(p.scale - armilo::Catalogue().data()));
                ChooseByKeys(scale, wanted);
                int mode = p.mode - 1;
                if (!right) {
                    // A mode of the same scale that sounds otherwise.
                    while (armilo::CheckHeardMode(q, *p.scale, mode + 1).right())
                        mode = (mode + 1) % 7;
                }
                ChooseByKeys(Child<QComboBox>(window, QStringLiteral("exerciseHeardMode")), mode);
                QTest::keyClick(check, Qt::Key_Space);
                break;
            }
            case ExerciseKind::Find: {
                int scale = static_cast<int>(p.scale - armilo::Catalogue().data());
                int tonic = p.tonic;
                if (!right) {
                    while (
                        armilo::CheckFoundScale(
                            q, armilo::Catalogue()[static_cast<std::size_t>(scale)], p.mode, tonic)
                            .right())
                        tonic = tonic % 7 + 1;
                }
                ChooseByKeys(Child<QComboBox>(window, QStringLiteral("exerciseFoundScale")), scale);
                ChooseByKeys(Child<QComboBox>(window, QStringLiteral("exerciseFoundMode")),
                             p.mode - 1);
                ChooseByKeys(Child<QComboBox>(window, QStringLiteral("exerciseFoundTonic")),
                             tonic - 1);
                QTest::keyClick(check, Qt::Key_Space);
                break;
            }
        }
        QVERIFY(window.answered());
        const QString feedback = window.feedback();
        QVERIFY2(feedback.startsWith(right ? QStringLiteral("Juste") : QStringLiteral("Faux")),
                 qPrintable(feedback));
        // The right answer is spelled in the feedback, whatever was answered.
        QVERIFY2(feedback.contains(armilo::ui::ExerciseWording::answer(q)), qPrintable(feedback));
        if (!right) expectedMistakes << QStringLiteral("%1. ").arg(i + 1);
        // Space goes on: the window's focus has moved to « Suivante ».
        QCOMPARE(window.focusWidget(), next);
        QTest::keyClick(next, Qt::Key_Space);
    }
    QCOMPARE(window.rightCount(), 2);
    QCOMPARE(Child<QLabel>(window, QStringLiteral("exerciseScore"))->text(),
             QStringLiteral("Score : 2 sur 4"));
    const QStringList mistakes = window.mistakes();
    QCOMPARE(mistakes.size(), 2);
    for (int k = 0; k < 2; ++k) QVERIFY(mistakes[k].startsWith(expectedMistakes[k]));
    QCOMPARE(Child<QListWidget>(window, QStringLiteral("exerciseMistakes"))->count(), 2);
    // Kept between runs, latest first.
    const QStringList kept = QSettings(QStringLiteral("armilo"), QStringLiteral("armilo"))
                                 .value(QStringLiteral("exercices/derniers-scores"))
                                 .toStringList();
    QVERIFY(!kept.isEmpty());
    QVERIFY2(kept.front().startsWith(armilo::ui::ExerciseWording::title(options.kind) +
                                     QStringLiteral(" : 2 sur 4 · graine 20261219")),
             qPrintable(kept.front()));
    qunsetenv("XDG_CONFIG_HOME");
}

void ExercisesWindowTest::unreadableAnswersAreSaidAndNotCounted() {
    ExercisesWindow window(window_.get(), nullptr);
    armilo::SeriesOptions options;
    options.kind = ExerciseKind::Chord;
    options.count = 1;
    window.setOptions(options);
    window.start();
    auto* line = Child<QLineEdit>(window, QStringLiteral("exerciseAnswer"));
    for (const char* typed : {"", "X Y", "mi bémol majeur"}) {
        line->setText(QString::fromUtf8(typed));
        window.submit();
        QVERIFY(!window.answered());
        QVERIFY(!window.feedback().isEmpty());
    }
    QCOMPARE(window.rightCount(), 0);
    // A range with no mode says so and starts nothing.
    options.range.families = {false, false, false, false, false, false, true};
    window.setOptions(options);
    window.start();
    QVERIFY(window.series().empty());
    QVERIFY(!Child<QPushButton>(window, QStringLiteral("exerciseCheck"))->isEnabled());
    QVERIFY(!Child<QPushButton>(window, QStringLiteral("exercisePrint"))->isEnabled());
}

// The worksheet's text and blanks, the seed in the footer, and on the key every note of every
// answer, as pdftotext reads them back.
void ExercisesWindowTest::worksheetAndKeyReadBackFromThePdf() {
    ExercisesWindow window(window_.get(), nullptr);
    armilo::SeriesOptions options;
    options.kind = ExerciseKind::Write;
    options.count = 9;
    options.seed = 31;
    options.range.maxSigns = 2;
    window.setOptions(options);
    window.start();
    QString error;
    const QByteArray pdf = window.worksheetPdf(&error);
    QVERIFY2(!pdf.isEmpty(), qPrintable(error));
    QTemporaryDir folder;
    QFile file(folder.filePath(QStringLiteral("feuille.pdf")));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(pdf);
    file.close();
    if (const QByteArray keep = qgetenv("ARMILO_ARTEFACTS"); !keep.isEmpty())
        QFile::copy(file.fileName(), QString::fromLocal8Bit(keep) + QStringLiteral("/feuille.pdf"));
    const QString reader = qEnvironmentVariable("ARMILO_PDFTOTEXT");
    if (reader.isEmpty()) QSKIP("no pdftotext to read the worksheet back");
    QProcess pdftotext;
    pdftotext.start(reader, {QStringLiteral("-layout"), file.fileName(), QStringLiteral("-")});
    QVERIFY(pdftotext.waitForFinished(30000));
    QCOMPARE(pdftotext.exitCode(), 0);
    const QStringList pages = QString::fromUtf8(pdftotext.readAllStandardOutput())
                                  .split(QLatin1Char('\f'), Qt::SkipEmptyParts);
    QVERIFY2(pages.size() >= 2, qPrintable(QString::number(pages.size())));
    int keyFrom = -1;
    for (int i = 0; i < pages.size(); ++i) {
        if (pages[i].contains(QStringLiteral("Corrigé")) && keyFrom < 0) keyFrom = i;
        QVERIFY2(pages[i].contains(QStringLiteral("graine 31")), qPrintable(pages[i]));
        QVERIFY(pages[i].contains(
            QStringLiteral("armilo-cli --exercise ecrire --count 9 --seed 31 --signs 2")));
    }
    QVERIFY(keyFrom > 0);
    const QString sheet = QStringList(pages.mid(0, keyFrom)).join(QLatin1Char('\n')).simplified();
    const QString key = QStringList(pages.mid(keyFrom)).join(QLatin1Char('\n')).simplified();
    QCOMPARE(sheet.count(
                 QStringLiteral("________ ________ ________ ________ ________ ________ ________")),
             9);
    for (std::size_t i = 0; i < window.series().size(); ++i) {
        const Question& q = window.series()[i];
        // A question may be wrapped over two lines: compare its words.
        const QString number = QStringLiteral("%1. ").arg(i + 1);
        QVERIFY2(sheet.contains(number +
                                armilo::ui::PrintedText(armilo::ui::ExerciseWording::question(q))
                                    .section(QLatin1Char(' '), 0, 4)),
                 qPrintable(sheet));
        // The answer line, then the eight names under the staff: the mode going up to its octave.
        QVERIFY2(key.contains(armilo::ui::PrintedText(armilo::ui::ExerciseWording::answer(q))),
                 qPrintable(key));
        QStringList names;
        for (const armilo::PlacedNote& placed : armilo::ModeAscent(q.placement->notes))
            names << armilo::ui::PrintedText(
                QString::fromStdString(armilo::FrenchName(placed.note)));
        QVERIFY2(key.contains(names.join(QLatin1Char(' '))), qPrintable(names.join(' ')));
    }
}

QTEST_MAIN(ExercisesWindowTest)
#include "exercises_window_test.moc"
