// « Voir ce mode » on its own: what the staff and the keyboard draw for modes chosen for their
// hard cases, checked in pixels against the core's staff steps, signs and MIDI numbers, and the
// SVG export read back.
#include <QAccessible>
#include <QDir>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <QtTest>
#include <functional>

#include "commands/click_session.h"
#include "commands/summary.h"
#include "mode_view/mode_view.h"
#include "mode_view/mode_view_control.h"
#include "notation/note_names.h"
#include "notation/staff.h"
#include "selection/catalogue.h"
#include "selection/selection.h"
#include "shared/mode_name_text.h"
#include "sound/pitch.h"
#include "widgets/piano_keyboard.h"

using armilo::ModeAscent;
using armilo::SpelledMode;
using armilo::ui::ModeView;
using armilo::ui::ModeViewSubject;

namespace {

struct Found {
    QString what;
    ModeViewSubject subject;
};

// The first mode of the catalogue, over every tonic, that `wanted` accepts, with its block.
std::optional<Found> FirstMode(const QString& what,
                               const std::function<bool(const SpelledMode&)>& wanted) {
    for (const armilo::CatalogueScale& scale : armilo::Catalogue()) {
        for (int tonic = 0; tonic < 7; ++tonic) {
            armilo::CalculatorState state;
            armilo::ClickSession c(state);
            c.clickTonic(tonic);
            c.clickFamily(scale.family, armilo::ItemIndexOf(scale));
            c.pressShow();
            const auto modes = c.pressModes(scale.family);
            for (std::size_t i = 0; i < modes.size(); ++i) {
                if (modes[i].spelled && wanted(modes[i])) {
                    return Found{
                        what + QStringLiteral(" (%1 sur %2, mode %3)")
                                   .arg(QString::fromUtf8(scale.label.data(), 7))
                                   .arg(QChar(armilo::LetterOrder[static_cast<std::size_t>(tonic)]))
                                   .arg(QString::fromStdString(modes[i].name)),
                        {QStringLiteral("Essai"), modes, static_cast<int>(i)}};
                }
            }
        }
    }
    return std::nullopt;
}

// The modes the pictures are checked on. The catalogue spells at most four sharps or two flats
// on a note; more come from a summary box a user edited, as « Voir la gamme » reads it.
std::vector<Found> HardModes() {
    std::vector<Found> found;
    const struct {
        const char* what;
        const char* box;
    } typed[] = {
        {"cinq dièses", "Tonale  n° 02 -2.. ( I ) x^C+^D^ExF+G A B"},
        {"cinq bémols sous la portée", "Tonale  n° 02 -2.. ( I ) o*C-*D*EoF-G A B"},
        {"si dièse et do bémol", "Tonale  n° 02 -2.. ( VII ) +B-C D E F G A"},
    };
    for (const auto& row : typed) {
        const QString box = QString::fromUtf8(row.box);
        const auto notes = armilo::SummaryLineNotes(box.toStdString());
        if (!notes) {
            qWarning() << "no notes in" << box;
            continue;
        }
        found.push_back({QString::fromUtf8(row.what),
                         armilo::ui::ModeViewControl::SubjectOfSummary(box, *notes)});
    }
    // A block's mode starting on D flat: flats under the staff, and a block to step through.
    if (auto block = FirstMode(QStringLiteral("bémols sous la portée"), [](const SpelledMode& m) {
            return m.notes[0].letter == 1 && m.notes[0].signs < 0 && m.notes[1].signs < 0;
        })) {
        found.push_back(*block);
    }
    return found;
}

}  // namespace

// Dark enough to be ink: the staff lines are drawn lighter, so a glyph is told from them.
bool Ink(QRgb pixel) { return qGray(pixel) < 90; }

struct Staff {
    std::vector<double> lines;  // the five lines' centres, top first
    double halfSpace() const { return (lines.back() - lines.front()) / 8; }
};

// The staff lines as the pixels show them: rows where most of the width is drawn.
Staff FindStaffLines(const QImage& image) {
    Staff staff;
    int runStart = -1;
    for (int y = 0; y <= image.height(); ++y) {
        int drawn = 0;
        for (int x = 0; y < image.height() && x < image.width(); ++x) {
            if (qGray(image.pixel(x, y)) < 200) ++drawn;
        }
        const bool line = y < image.height() && drawn > image.width() / 2;
        if (line && runStart < 0) runStart = y;
        if (!line && runStart >= 0) {
            staff.lines.push_back((runStart + y - 1) / 2.0);
            runStart = -1;
        }
    }
    return staff;
}

// The runs of ink down column `x` between two heights.
std::vector<std::pair<int, int>> InkRuns(const QImage& image, int x, int top, int bottom) {
    std::vector<std::pair<int, int>> runs;
    int start = -1;
    for (int y = std::max(0, top); y <= std::min(bottom, image.height()); ++y) {
        const bool ink = y < std::min(bottom, image.height()) && Ink(image.pixel(x, y));
        if (ink && start < 0) start = y;
        if (!ink && start >= 0) {
            runs.push_back({start, y - 1});
            start = -1;
        }
    }
    return runs;
}

// Glyphs side by side in `area`: runs of columns holding ink.
int GlyphsIn(const QImage& image, QRect area) {
    int glyphs = 0;
    bool inGlyph = false;
    for (int x = area.left(); x <= area.right() + 1; ++x) {
        bool ink = false;
        for (int y = area.top(); x <= area.right() && y <= area.bottom() && !ink; ++y) {
            ink = Ink(image.pixel(x, y));
        }
        if (ink && !inGlyph) ++glyphs;
        inGlyph = ink;
    }
    return glyphs;
}

class ModeViewTest : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase();
    void staffAndKeyboardDrawTheCoresNotes();
    void svgHoldsEightHeadsAndTheGlyphsInOrder();
    void imagesAreWrittenWholeAtTwiceTheScreensResolution();
    void namesToggleAndAreRemembered();
    void stepsThroughTheBlockAndNamesWhatItShows();
};

void ModeViewTest::initTestCase() {
    QVERIFY(armilo::ui::MusicFontFamily().has_value());
    QVERIFY(HardModes().size() == 4);
}

void ModeViewTest::staffAndKeyboardDrawTheCoresNotes() {
    ModeView view(nullptr, nullptr);
    view.resize(1100, 640);
    const QString artefacts = qEnvironmentVariable("ARMILO_ARTEFACTS");
    int shot = 0;
    for (const Found& found : HardModes()) {
        view.showSubject(found.subject);
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        const SpelledMode& mode = view.mode();
        if (!artefacts.isEmpty()) {
            QDir().mkpath(artefacts);
            view.grab().save(QStringLiteral("%1/mode_view_%2.png").arg(artefacts).arg(++shot));
        }
        const QImage staffImage = view.staff()->grab().toImage();
        const double ratio = staffImage.devicePixelRatio();
        const Staff staff = FindStaffLines(staffImage);
        QCOMPARE(staff.lines.size(), 5u);
        const auto layout = view.staff()->currentLayout();
        const auto placed = ModeAscent(mode.notes);
        for (std::size_t i = 0; i < 8; ++i) {
            const QString at = found.what + QStringLiteral(", note %1").arg(i + 1);
            // Down the middle of the head: one run of ink between the clef's top and the names.
            const int x = static_cast<int>(layout.heads[i].center().x() * ratio);
            const auto runs = InkRuns(staffImage, x, 0, static_cast<int>(layout.nameTop * ratio));
            QVERIFY2(runs.size() == 1, qPrintable(at));
            const double centre = (runs[0].first + runs[0].second) / 2.0;
            const double step = (staff.lines.back() - centre) / staff.halfSpace();
            QVERIFY2(std::abs(step - armilo::StaffStep(placed[i])) < 0.3,
                     qPrintable(at + QStringLiteral(" drawn on step %1").arg(step)));
            const QRect glyphs = QRectF(layout.accidentals[i].topLeft() * ratio,
                                        layout.accidentals[i].size() * ratio)
                                     .toAlignedRect();
            QVERIFY2(
                GlyphsIn(staffImage, glyphs) == armilo::AccidentalGlyphCount(placed[i].note.signs),
                qPrintable(at));
            // Just right of the head, the lines crossed are the staff's five and the note's
            // ledger lines, above or below.
            const int beside =
                static_cast<int>((layout.heads[i].right() + 0.2 * layout.space) * ratio);
            const armilo::LedgerLines ledgers = armilo::LedgerLinesOf(armilo::StaffStep(placed[i]));
            int crossed = 0;
            bool onLine = false;
            for (int y = 0; y < static_cast<int>(layout.nameTop * ratio); ++y) {
                const bool drawn = qGray(staffImage.pixel(beside, y)) < 200;
                if (drawn && !onLine) ++crossed;
                onLine = drawn;
            }
            QVERIFY2(crossed == 5 + ledgers.above + ledgers.below,
                     qPrintable(at + QStringLiteral(": %1 lines").arg(crossed)));
        }

        // A click on a note's head, its name or its formula plays that note.
        const auto heard = armilo::sound::ModeNotes(mode.notes);
        QVERIFY(heard.has_value());
        QSignalSpy played(&view, &ModeView::notePlayed);
        for (std::size_t i = 0; i < 8; ++i) {
            const QRectF head = layout.heads[i];
            for (double y : {head.center().y(), layout.nameTop + layout.rowHeight / 2,
                             layout.formulaTop + layout.rowHeight / 2}) {
                QTest::mouseClick(view.staff(), Qt::LeftButton, {},
                                  QPointF(head.center().x() + head.width() / 4, y).toPoint());
                QVERIFY2(played.size() == 1 && played.takeFirst().at(0).toInt() == (*heard)[i],
                         qPrintable(found.what + QStringLiteral(", note %1").arg(i + 1)));
            }
        }

        // The marked keys are the eight pitches the core gives, and no other.
        const auto pitches = armilo::sound::ModeNotes(mode.notes);
        QVERIFY(pitches.has_value());
        armilo::ui::PianoKeyboard* keyboard = view.keyboard();
        const QImage keys = keyboard->grab().toImage();
        for (int midi = keyboard->lowest(); midi <= keyboard->highest(); ++midi) {
            const QRectF key = keyboard->keyRect(midi);
            const QPointF sample(key.center().x(), key.top() + key.height() / 10);
            const QColor colour = keys.pixelColor((sample * keys.devicePixelRatio()).toPoint());
            const bool plain = colour == Qt::white || colour.lightness() < 40;
            const bool wanted = std::find(pitches->begin(), pitches->end(), midi) != pitches->end();
            QVERIFY2(plain != wanted, qPrintable(found.what + QStringLiteral(" key %1").arg(midi)));
        }
        QVERIFY(keyboard->lowest() <= *std::min_element(pitches->begin(), pitches->end()));
        QVERIFY(keyboard->highest() <= *std::max_element(pitches->begin(), pitches->end()) + 11);
    }
}

void ModeViewTest::svgHoldsEightHeadsAndTheGlyphsInOrder() {
    ModeView view(nullptr, nullptr);
    view.resize(1000, 600);
    for (const Found& found : HardModes()) {
        view.showSubject(found.subject);
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        QString error;
        const QByteArray svg = view.svgBytes(&error);
        QVERIFY2(!svg.isEmpty(), qPrintable(error));

        // Heads are the ellipses; each glyph is one path drawn under its own transform, so a
        // glyph's outline is the same text wherever it stands. The clef's path comes first.
        QXmlStreamReader reader(svg);
        QString transform;
        std::vector<QString> transforms;
        struct Item {
            bool head;
            QString outline;
            double x;
        };
        std::vector<Item> items;
        QString title;
        while (!reader.atEnd()) {
            reader.readNext();
            if (reader.isStartElement() && reader.name() == QStringLiteral("g")) {
                transforms.push_back(
                    reader.attributes().value(QStringLiteral("transform")).toString());
            }
            if (reader.isEndElement() && reader.name() == QStringLiteral("g"))
                transforms.pop_back();
            if (!reader.isStartElement()) continue;
            if (reader.name() == QStringLiteral("title")) title = reader.readElementText();
            const QString matrix = transforms.empty() ? QString() : transforms.back();
            double x = 0;
            if (matrix.startsWith(QStringLiteral("matrix(")) && matrix.endsWith(u')')) {
                const auto parts = QStringView(matrix).sliced(7).chopped(1).split(u',');
                if (parts.size() == 6) x = parts[4].toDouble();
            }
            if (reader.name() == QStringLiteral("ellipse")) items.push_back({true, {}, x});
            if (reader.name() == QStringLiteral("path")) {
                items.push_back(
                    {false, reader.attributes().value(QStringLiteral("d")).toString(), x});
            }
        }
        QVERIFY(!reader.hasError());
        QCOMPARE(title, view.heading());
        QVERIFY(!items.empty() && !items.front().head);
        items.erase(items.begin());  // the clef

        // Expected: each note's glyphs (from the core's signs) then its head, left to right.
        const auto placed = ModeAscent(view.mode().notes);
        std::vector<char32_t> expected;
        std::map<char32_t, QString> outlines;
        std::size_t at = 0;
        int heads = 0;
        double lastX = -1;
        for (const auto& note : placed) {
            for (char32_t glyph :
                 QString::fromStdString(armilo::MusicSigns(note.note.signs)).toStdU32String()) {
                QVERIFY2(at < items.size() && !items[at].head, qPrintable(found.what));
                auto [known, fresh] = outlines.emplace(glyph, items[at].outline);
                QVERIFY2(known->second == items[at].outline, qPrintable(found.what));
                if (fresh) {
                    for (const auto& [other, outline] : outlines)
                        QVERIFY(other == glyph || outline != items[at].outline);
                }
                QVERIFY(items[at].x > lastX);
                lastX = items[at].x;
                ++at;
            }
            QVERIFY2(at < items.size() && items[at].head, qPrintable(found.what));
            QVERIFY(items[at].x > lastX);
            lastX = items[at].x;
            ++heads;
            ++at;
        }
        QCOMPARE(heads, 8);
        QCOMPARE(at, items.size());
    }
}

void ModeViewTest::imagesAreWrittenWholeAtTwiceTheScreensResolution() {
    ModeView view(nullptr, nullptr);
    view.showSubject(HardModes().front().subject);
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    QTemporaryDir folder;
    const QString png = folder.filePath(QStringLiteral("mode.png"));
    QCOMPARE(view.saveImage(png), std::nullopt);
    const QImage written(png);
    const double ratio = 2 * view.devicePixelRatioF();
    QCOMPARE(written.size(), (QSizeF(view.picture()->size()) * ratio).toSize());
    // The suffix, in either case, says which bytes are written; the SVG names its mode.
    const struct {
        const char* name;
        bool svg;
    } suffixes[] = {{"a.svg", true}, {"b.SVG", true}, {"c.Svg", true}, {"d.PNG", false}};
    for (const auto& row : suffixes) {
        const QString path = folder.filePath(QString::fromLatin1(row.name));
        QCOMPARE(view.saveImage(path), std::nullopt);
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        QVERIFY2(bytes.startsWith("\x89PNG") != row.svg, row.name);
        if (row.svg) {
            QVERIFY2(bytes.contains("<svg"), row.name);
            // The heading drawn above the staff (its note name may come as a run of its own).
            const QString family = view.heading().section(QStringLiteral(" sur "), 0, 0);
            QVERIFY2(QString::fromUtf8(bytes).contains(QLatin1Char('>') + family), row.name);
        }
    }
    // A folder in the way: a French message naming it, and the folder left as it was.
    const QString taken = folder.filePath(QStringLiteral("taken.png"));
    QVERIFY(QDir().mkdir(taken));
    const auto error = view.saveImage(taken);
    QVERIFY(error.has_value());
    QVERIFY2(error->contains(QStringLiteral("taken.png")), qPrintable(*error));
    QVERIFY(QFileInfo(taken).isDir());
}

void ModeViewTest::namesToggleAndAreRemembered() {
    const auto modes = HardModes();
    {
        ModeView view(nullptr, nullptr);
        view.showSubject(modes[0].subject);
        view.setLetterNames(false);
        QCOMPARE(view.keyboard()->marks().front().label, QStringLiteral("do♯𝄪𝄪"));
        view.setLetterNames(true);
        QCOMPARE(view.keyboard()->marks().front().label, QStringLiteral("C♯𝄪𝄪"));
        // Spoken names stay French whatever is shown, with their octave: the first note and
        // the last are told apart.
        QCOMPARE(view.keyboard()->marks().front().spoken, QStringLiteral("do quintuple dièse 4"));
        QCOMPARE(view.keyboard()->marks().back().spoken, QStringLiteral("do quintuple dièse 5"));
        QCOMPARE(view.keyboard()->keyName(view.keyboard()->marks().back().midi),
                 QStringLiteral("do quintuple dièse 5"));
    }
    ModeView later(nullptr, nullptr);
    later.showSubject(modes[0].subject);
    QVERIFY(later.letterNames());
    later.setLetterNames(false);
    QCOMPARE(later.keyboard()->marks().front().label, QStringLiteral("do♯𝄪𝄪"));
}

void ModeViewTest::stepsThroughTheBlockAndNamesWhatItShows() {
    const Found block = HardModes().back();
    ModeView view(nullptr, nullptr);
    view.showSubject(block.subject);
    QVERIFY(QTest::qWaitForWindowActive(&view));
    const int first = block.subject.index;
    QCOMPARE(view.subject().index, first);
    const auto& modes = block.subject.modes;
    const auto spoken = [](const SpelledMode& mode) {
        QStringList names;
        for (const auto& placed : ModeAscent(mode.notes))
            names << QString::fromStdString(armilo::SpokenFrenchName(placed.note));
        return names.join(QStringLiteral(", "));
    };
    QCOMPARE(view.accessibleDescription(), spoken(modes[static_cast<std::size_t>(first)]));
    QVERIFY(view.windowTitle().startsWith(QStringLiteral("Essai, mode ")));
    // A window of its own to a screen reader, its pictures named.
    QCOMPARE(QAccessible::queryAccessibleInterface(&view)->role(), QAccessible::Window);
    const std::pair<QWidget*, QString> parts[] = {{view.staff(), QStringLiteral("Portée")},
                                                  {view.keyboard(), QStringLiteral("Clavier")}};
    for (const auto& [part, name] : parts)
        QCOMPARE(QAccessible::queryAccessibleInterface(part)->text(QAccessible::Name), name);
    // The buttons that step are offered where there is a mode to step to.
    QPushButton* previous = nullptr;
    QPushButton* following = nullptr;
    for (QPushButton* button : view.findChildren<QPushButton*>()) {
        if (button->text().contains(QStringLiteral("précédent"))) previous = button;
        if (button->text().contains(QStringLiteral("suivant"))) following = button;
    }
    QVERIFY(previous != nullptr && following != nullptr);
    for (int index : {0, 3, 6}) {
        view.showSubject({block.subject.heading, block.subject.modes, index});
        QCOMPARE(previous->isEnabled(), index > 0);
        QCOMPARE(following->isEnabled(), index < 6);
    }
    view.showSubject(block.subject);
    QTest::keyClick(&view, Qt::Key_Right);
    const int next = std::min(first + 1, 6);
    QCOMPARE(view.subject().index, next);
    QCOMPARE(view.accessibleDescription(), spoken(modes[static_cast<std::size_t>(next)]));
    const QString named =
        QStringLiteral("Essai, mode %1 sur %2 : %3")
            .arg(QString::fromStdString(modes[static_cast<std::size_t>(next)].name),
                 QString::fromStdString(
                     armilo::FrenchName(modes[static_cast<std::size_t>(next)].notes[0])),
                 armilo::ui::ModeName(modes[static_cast<std::size_t>(next)].notes));
    QCOMPARE(view.windowTitle(), named);
    // The image is offered under the mode's name, not a name of every mode.
    QCOMPARE(view.imageName(),
             QString(named).replace(QLatin1Char('/'), QLatin1Char('-')) + QStringLiteral(".png"));
    // The score export takes the mode on show, not the block's first.
    const armilo::ScoreBlock score = view.scoreBlock();
    QCOMPARE(score.heading, block.subject.score.heading);
    QVERIFY(score.modes.size() == 1 &&
            score.modes.front() == modes[static_cast<std::size_t>(next)]);
    for (int i = 0; i < 9; ++i) QTest::keyClick(&view, Qt::Key_Left);
    QCOMPARE(view.subject().index, 0);  // no further than the first
    QTest::keyClick(&view, Qt::Key_Escape);
    QVERIFY(!view.isVisible());
}

QTEST_MAIN(ModeViewTest)
#include "mode_view_test.moc"
