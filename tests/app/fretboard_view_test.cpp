// The fretboard of « Voir ce mode »: dots drawn where the core places them (pixels read back, both
// hands, a re-entrant tuning), a dot's click or accessible press reported at its string and
// fret's pitch, the accessible description against armilo-cli's --fretboard, and the choice the
// view remembers.
#include <QAccessible>
#include <QSettings>
#include <QSignalSpy>
#include <QtTest>
#include <map>

#include "cli.h"
#include "commands/click_session.h"
#include "mode_view/fretboard_picture.h"
#include "mode_view/instrument_choice.h"
#include "mode_view/mode_view.h"
#include "notation/fretboard.h"
#include "selection/catalogue.h"
#include "widgets/piano_keyboard.h"

using armilo::FretboardString;
using armilo::SpelledMode;
using armilo::ui::FretboardPicture;
using armilo::ui::FretPlace;

namespace {

// Tonale 64 in mode IV on E: E F G♭ A♭ B𝄫 C𝄪 D♯, double signs both ways.
std::vector<SpelledMode> Block() {
    armilo::CalculatorState state;
    armilo::ClickSession c(state);
    c.clickTonic(2);
    c.clickMode(3);
    const armilo::CatalogueScale* scale = armilo::FindScale("64");
    c.clickFamily(scale->family, armilo::ItemIndexOf(*scale));
    c.pressShow();
    return c.pressModes(scale->family);
}

armilo::Tuning TuningOf(const char* text) { return armilo::ReadTuning(text).strings; }

// What the pixel just inside a dot's top edge shows: a plain dot, the first note's dark one, the
// heard one, or no dot.
enum class Seen { None, Dot, First, Heard };

Seen SeenAt(const QImage& image, QPointF point) {
    const QColor c = image.pixelColor((point * image.devicePixelRatio()).toPoint());
    if (c.red() >= 253 && c.green() >= 253 && c.blue() >= 253) return Seen::Dot;
    if (c.red() <= 60 && c.green() <= 60 && c.blue() <= 60) return Seen::First;
    if (c.red() >= 200 && c.green() >= 90 && c.green() <= 130 && c.blue() <= 30) return Seen::Heard;
    return Seen::None;
}

// armilo-cli's --fretboard --tsv of the same mode.
std::vector<QStringList> CliRows(const QString& tuning) {
    const std::vector<std::string> args = {"--tonic",
                                           "E",
                                           "--mode",
                                           "IV",
                                           "--scale",
                                           "64",
                                           "--summary",
                                           "--table",
                                           "tonale",
                                           "--fretboard",
                                           tuning.toStdString(),
                                           "--tsv"};
    std::ostringstream out, err;
    if (armilo::cli::run(args, out, err) != 0) return {};
    std::vector<QStringList> rows;
    for (const QString& line : QString::fromStdString(out.str()).split('\n', Qt::SkipEmptyParts))
        rows.push_back(line.split('\t'));
    return rows;
}

// A table cell in French words, from the sign text ("xC" is « do double dièse »).
QString Spoken(const QString& cell) {
    static const std::map<QString, QString> signs = {
        {"", ""},        {"+", " dièse"},        {"x", " double dièse"}, {"^", " triple dièse"},
        {"-", " bémol"}, {"o", " double bémol"}, {"*", " triple bémol"}};
    static const QStringList syllables = {"do", "ré", "mi", "fa", "sol", "la", "si"};
    const QString letter = cell.right(1);
    return syllables[QStringLiteral("CDEFGAB").indexOf(letter)] + signs.at(cell.chopped(1));
}

}  // namespace

class FretboardViewTest : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase();
    void dotsStandWhereTheCorePlacesThem_data();
    void dotsStandWhereTheCorePlacesThem();
    void aClickPlaysItsStringAndFret();
    void descriptionSaysWhatTheCliPrints();
    void viewSwitchesStepsAndRemembers();
};

void FretboardViewTest::initTestCase() {
    QSettings(QStringLiteral("armilo"), QStringLiteral("armilo")).clear();
}

void FretboardViewTest::dotsStandWhereTheCorePlacesThem_data() {
    QTest::addColumn<QString>("tuning");
    QTest::addColumn<bool>("leftHanded");
    QTest::newRow("guitare") << "guitare" << false;
    QTest::newRow("ukulélé, gaucher") << "ukulele" << true;
    QTest::newRow("signes") << "-B1 xF2 o*C4" << false;
    QTest::newRow("basse 5 cordes, gaucher") << "basse5" << true;
}

void FretboardViewTest::dotsStandWhereTheCorePlacesThem() {
    QFETCH(QString, tuning);
    QFETCH(bool, leftHanded);
    const SpelledMode mode = Block().front();
    FretboardPicture picture;
    picture.resize(960, 240);
    picture.setMode(mode, false);
    picture.setTuning(TuningOf(tuning.toUtf8().constData()));
    picture.setFrets(15);
    picture.setLeftHanded(leftHanded);
    const auto board = armilo::ModeFretboard(mode.notes, TuningOf(tuning.toUtf8().constData()), 15);
    QCOMPARE(picture.strings(), board);

    // Each string's open pitch, heard on its twelfth fret when the mode has that note.
    const FretPlace heard{0, 12};
    const int heardDegree = board[0].degrees[12];
    picture.setHeard(board[0].openPitch + 12, heardDegree);
    const QImage image = picture.grab().toImage();
    const auto layout = picture.currentLayout();
    double lastX = leftHanded ? 1e9 : -1e9;
    for (std::size_t s = 0; s < board.size(); ++s) {
        for (std::size_t f = 0; f < board[s].degrees.size(); ++f) {
            const FretPlace place{static_cast<int>(s), static_cast<int>(f)};
            const QPointF centre = layout.centre(place);
            const int degree = board[s].degrees[f];
            Seen wanted = degree == armilo::kNoDegree ? Seen::None
                          : degree == 0               ? Seen::First
                                                      : Seen::Dot;
            // Every dot sounding the heard pitch, on whichever string.
            if (heardDegree != armilo::kNoDegree && degree != armilo::kNoDegree &&
                board[s].openPitch + static_cast<int>(f) == board[0].openPitch + heard.fret)
                wanted = Seen::Heard;
            const Seen seen = SeenAt(image, centre - QPointF(0, layout.dot * 0.4));
            QVERIFY2(seen == wanted, qPrintable(QStringLiteral("string %1 fret %2").arg(s).arg(f)));
            if (s == 0) {
                // Frets go away from the nut, to the right, or to the left for a left hand.
                QVERIFY(leftHanded ? centre.x() < lastX : centre.x() > lastX);
                lastX = centre.x();
            }
        }
    }
}

void FretboardViewTest::aClickPlaysItsStringAndFret() {
    // C major on a guitar: C on the A string's third fret, E open, F♯ nowhere.
    SpelledMode major;
    major.spelled = true;
    major.notes = {{{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}, {5, 0}, {6, 0}}};
    for (const bool leftHanded : {false, true}) {
        FretboardPicture picture;
        picture.resize(800, 220);
        picture.setMode(major, false);
        picture.setLeftHanded(leftHanded);
        picture.show();
        QVERIFY(QTest::qWaitForWindowExposed(&picture));
        QSignalSpy clicked(&picture, &FretboardPicture::dotClicked);
        const struct {
            FretPlace place;
            int midi;  // -1: no dot there
        } table[] = {{{1, 3}, 48}, {{0, 0}, 40}, {{5, 12}, 76},
                     {{4, 1}, 60}, {{0, 2}, -1}, {{3, 11}, -1}};
        for (const auto& row : table) {
            clicked.clear();
            const QPoint at = picture.currentLayout().centre(row.place).toPoint();
            QTest::mouseClick(&picture, Qt::LeftButton, {}, at);
            if (row.midi < 0) {
                QCOMPARE(clicked.count(), 0);
            } else {
                QCOMPARE(clicked.count(), 1);
                QCOMPARE(clicked.first().first().toInt(), row.midi);
            }
        }
        // A screen reader's press on the dot button named after the note, string and fret.
        QAccessibleInterface* neck = QAccessible::queryAccessibleInterface(&picture);
        QVERIFY(neck != nullptr);
        QAccessibleInterface* dot = nullptr;
        for (int i = 0; i < neck->childCount(); ++i) {
            if (neck->child(i)->text(QAccessible::Name) == QStringLiteral("do, corde 2, case 3"))
                dot = neck->child(i);
        }
        QVERIFY(dot != nullptr && dot->actionInterface() != nullptr);
        QVERIFY(picture.rect().contains(picture.mapFromGlobal(dot->rect().center())));
        clicked.clear();
        dot->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        QCOMPARE(clicked.count(), 1);
        QCOMPARE(clicked.first().first().toInt(), 48);
    }
}

void FretboardViewTest::descriptionSaysWhatTheCliPrints() {
    const SpelledMode mode = Block().front();
    for (const QString& tuning : {QStringLiteral("guitare"), QStringLiteral("ukulele")}) {
        FretboardPicture picture;
        picture.setMode(mode, false);
        picture.setTuning(TuningOf(tuning.toUtf8().constData()));
        QAccessibleInterface* face = QAccessible::queryAccessibleInterface(&picture);
        QVERIFY(face != nullptr);
        QStringList said = face->text(QAccessible::Description).split(QStringLiteral(". "));
        said.removeFirst();  // what the neck is: strings, frets, octave numbering

        const auto rows = CliRows(tuning);
        QCOMPARE(static_cast<std::size_t>(said.size()), rows.size());
        for (std::size_t s = 0; s < rows.size(); ++s) {
            const QStringList& cells = rows[s];
            const QString open = cells[0];
            QStringList notes;
            for (int fret = 0; fret + 1 < cells.size(); ++fret) {
                const QString cell = cells[fret + 1];
                if (cell.isEmpty()) continue;
                notes << (fret == 0 ? Spoken(cell) + QStringLiteral(" à vide")
                                    : Spoken(cell) + QStringLiteral(" case %1").arg(fret));
            }
            const QString expected =
                QStringLiteral("Corde %1, %2 %3 : %4")
                    .arg(s + 1)
                    .arg(Spoken(open.chopped(1)), open.right(1), notes.join(QStringLiteral(", ")));
            QString line = said[static_cast<qsizetype>(s)];
            if (line.endsWith('.')) line.chop(1);
            QCOMPARE(line, expected);
        }
    }
}

void FretboardViewTest::viewSwitchesStepsAndRemembers() {
    const auto block = Block();
    {
        armilo::ui::ModeView view(nullptr, nullptr);
        view.showSubject({QStringLiteral("Essai"), block, 0});
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        auto* choice = view.instrument();
        QVERIFY(!choice->fretboard());
        QVERIFY(view.keyboard()->isVisible() && !view.fretboard()->isVisible());
        choice->setFretboard(true);
        QVERIFY(!view.keyboard()->isVisible() && view.fretboard()->isVisible());
        QVERIFY(choice->setTuningText(QStringLiteral("ukulélé")));
        choice->setFrets(5);
        view.step(1);
        QCOMPARE(view.fretboard()->strings(),
                 armilo::ModeFretboard(block[1].notes, TuningOf("G4 C4 E4 A4"), 5));
        // A tuning that does not read says why and changes nothing.
        QVERIFY(!choice->setTuningText(QStringLiteral("E2 A")));
        QVERIFY(choice->tuningProblem().contains(QStringLiteral("« A »")));
        QCOMPARE(view.fretboard()->strings().size(), 4u);
        // The saved picture is the neck shown, its description string by string.
        QString error;
        const QByteArray svg = view.svgBytes(&error);
        QVERIFY2(!svg.isEmpty(), qPrintable(error));
        QVERIFY(svg.contains("Corde 2, do 4"));
    }
    armilo::ui::ModeView again(nullptr, nullptr);
    again.showSubject({QStringLiteral("Essai"), block, 0});
    QVERIFY(again.instrument()->fretboard());
    QCOMPARE(again.instrument()->tuningText(), QStringLiteral("ukulélé"));
    QCOMPARE(again.fretboard()->frets(), 5);
    QVERIFY(again.fretboard()->isVisibleTo(&again));
}

QTEST_MAIN(FretboardViewTest)
#include "fretboard_view_test.moc"
