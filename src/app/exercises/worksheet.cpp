#include "exercises/worksheet.h"

#include <QFont>
#include <QPainter>
#include <algorithm>

#include "exercises/exercise_wording.h"
#include "notation/note_names.h"
#include "notation/staff.h"
#include "selection/catalogue.h"
#include "shared/music_glyphs.h"

namespace armilo::ui {
namespace {

// The page in tenths of a millimetre, A4 portrait; a smaller or larger page is scaled to it.
constexpr double kWidth = 2100;
constexpr double kHeight = 2970;
constexpr double kMargin = 150;
constexpr double kContentTop = 360;  // below the heading
constexpr double kContentBottom = kHeight - 200;
constexpr double kSpace = 20;        // between two staff lines: two millimetres
constexpr double kTopStep = 13;      // the staff block from step 13 down to step -4
constexpr double kStaffBlock = 230;  // the staff, its ledger lines and a row of names
constexpr double kTextBlock = 110;   // two lines of a question's text
constexpr double kGap = 50;
constexpr int kTextSize = 38;  // 3.8 mm
const QString kBlank = QStringLiteral("________");

QFont TextFont(int size, bool bold = false) {
    QFont font;
    font.setPixelSize(size);
    font.setBold(bold);
    return font;
}

}  // namespace

QString PrintedText(const QString& text) {
    // Text fonts seldom hold 𝄪 and 𝄫, and PDF readers lose them: on paper a double sign is two
    // signs; the staves draw the real glyphs.
    QString printed = text;
    printed.replace(QStringLiteral("𝄪"), QStringLiteral("♯♯"));
    printed.replace(QStringLiteral("𝄫"), QStringLiteral("♭♭"));
    return printed;
}

namespace {

// The notes going up from octave 4: the octave rises where the letters pass from B to C.
std::vector<PlacedNote> Ascending(std::span<const SpelledNote> notes) {
    std::vector<PlacedNote> placed;
    int octave = 4;
    for (std::size_t i = 0; i < notes.size(); ++i) {
        if (i > 0 && notes[i].letter <= notes[i - 1].letter) ++octave;
        placed.push_back({notes[i], octave});
    }
    return placed;
}

// A treble staff across `width` from (left, top), the notes in even columns after the clef and
// under each the text of `labels` (a name, or a blank to fill); a label without a note stands in
// its own column.
void DrawStaff(QPainter& painter, double left, double top, double width,
               const std::vector<PlacedNote>& notes, const QStringList& labels) {
    const double s = kSpace;
    const auto yOf = [&](double step) { return top + (kTopStep - step) * s / 2; };
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    QPen lines(QColor(90, 90, 90), 1.6);
    painter.setPen(lines);
    for (int k = 0; k < 5; ++k)
        painter.drawLine(QPointF(left, yOf(2.0 * k)), QPointF(left + width, yOf(2.0 * k)));
    const double clefWidth = GlyphWidth(kTrebleClef) * s;
    const double first = left + clefWidth + 3 * s;
    const int columns =
        static_cast<int>(std::max(notes.size(), static_cast<std::size_t>(labels.size())));
    const double column = columns > 0 ? std::min(9.0 * s, (left + width - first) / columns) : 0;
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::black);
    DrawGlyph(painter, kTrebleClef, QPointF(left + 0.6 * s, yOf(11) - 0.3 * s),
              ShapeOf(kTrebleClef).height * s);
    for (std::size_t i = 0; i < notes.size(); ++i) {
        const double x = first + column * (static_cast<double>(i) + 0.5);
        const int step = StaffStep(notes[i]);
        const double y = yOf(step);
        painter.setPen(lines);
        const LedgerLines ledgers = LedgerLinesOf(step);
        for (int k = 1; k <= ledgers.below; ++k)
            painter.drawLine(QPointF(x - 1.1 * s, yOf(-2.0 * k)),
                             QPointF(x + 1.1 * s, yOf(-2.0 * k)));
        for (int k = 1; k <= ledgers.above; ++k)
            painter.drawLine(QPointF(x - 1.1 * s, yOf(8 + 2.0 * k)),
                             QPointF(x + 1.1 * s, yOf(8 + 2.0 * k)));
        painter.setPen(Qt::NoPen);
        // The accidentals right to left from the head.
        const std::u32string glyphs = GlyphsOf(notes[i].note.signs);
        double glyphX = x - 0.7 * s - 0.3 * s;
        for (auto it = glyphs.rbegin(); it != glyphs.rend(); ++it) {
            const GlyphShape shape = ShapeOf(*it);
            glyphX -= (GlyphWidth(*it) + 0.12) * s;
            const double glyphTop =
                shape.bottom ? y + *shape.bottom * s - shape.height * s : y - shape.height * s / 2;
            DrawGlyph(painter, *it, QPointF(glyphX, glyphTop), shape.height * s);
        }
        painter.save();
        painter.translate(x, y);
        painter.rotate(-20);
        painter.drawEllipse(QRectF(-0.62 * s, -0.43 * s, 1.24 * s, 0.86 * s));
        painter.restore();
    }
    painter.setPen(Qt::black);
    painter.setFont(TextFont(kTextSize));
    for (int i = 0; i < labels.size(); ++i) {
        const double x = first + column * (i + 0.5);
        painter.drawText(QRectF(x - column / 2, yOf(-4.5), column, 50), Qt::AlignCenter, labels[i]);
    }
    painter.restore();
}

QStringList Names(const std::vector<PlacedNote>& notes) {
    QStringList names;
    for (const PlacedNote& p : notes)
        names << PrintedText(QString::fromStdString(FrenchName(p.note)));
    return names;
}

QStringList Blanks(int count) {
    QStringList blanks;
    for (int i = 0; i < count; ++i) blanks << kBlank;
    return blanks;
}

bool HasStaff(const Question& q, bool key) { return key || q.kind != ExerciseKind::Hear; }

double ItemHeight(const Question& q, bool key) {
    return kTextBlock + (key ? 60 : 0) + (HasStaff(q, key) ? kStaffBlock : 70) + kGap;
}

// The notes a key shows for a question: the mode, the chord, the first scale found.
std::vector<PlacedNote> KeyNotes(const Question& q) {
    switch (q.kind) {
        case ExerciseKind::Chord: {
            const Chord chord = QuestionChord(q);
            return Ascending(
                std::span<const SpelledNote>(chord.notes).first(chord.size == 4 ? 4 : 3));
        }
        case ExerciseKind::Find: {
            const auto answers = FindAnswers(q);
            if (answers.empty()) return {};
            const auto placed = ModeAscent(answers.front()->notes);
            return {placed.begin(), placed.end()};
        }
        default: {
            const auto placed = ModeAscent(q.placement->notes);
            return {placed.begin(), placed.end()};
        }
    }
}

}  // namespace

Worksheet::Worksheet(std::vector<Question> series, const SeriesOptions& options)
    : series_(std::move(series)), options_(options) {
    for (const bool key : {false, true}) {
        double used = kContentBottom;  // a new page first
        for (int i = 0; i < static_cast<int>(series_.size()); ++i) {
            const double height = ItemHeight(series_[static_cast<std::size_t>(i)], key);
            if (used + height > kContentBottom) {
                pages_.push_back({key, {}});
                used = kContentTop;
            }
            pages_.back().questions.push_back(i);
            used += height;
        }
    }
}

QString Worksheet::title() const {
    return ExerciseWording::tr("%1 : %2 questions")
        .arg(ExerciseWording::title(options_.kind))
        .arg(series_.size());
}

QString Worksheet::command() const {
    QString command = QStringLiteral("armilo-cli --exercise %1 --count %2 --seed %3")
                          .arg(QString::fromUtf8(ExerciseWord(options_.kind).data()))
                          .arg(options_.count)
                          .arg(options_.seed);
    const ExerciseRange& range = options_.range;
    if (range.maxSigns != kMaxNoteSigns)
        command += QStringLiteral(" --signs %1").arg(range.maxSigns);
    QStringList families;
    for (int k = 0; k < kFamilyCount; ++k) {
        if (range.families[static_cast<std::size_t>(k)] && !FamilyScales(k).empty())
            families << QString::fromUtf8(Families()[static_cast<std::size_t>(k)].name.data());
    }
    int withScales = 0;
    for (int k = 0; k < kFamilyCount; ++k) withScales += FamilyScales(k).empty() ? 0 : 1;
    if (families.size() != withScales)
        command += QStringLiteral(" --families ") + families.join(QLatin1Char(','));
    QStringList tonics;
    for (int t = 0; t < 7; ++t) {
        if (range.tonics[static_cast<std::size_t>(t)]) tonics << QString(QLatin1Char("CDEFGAB"[t]));
    }
    if (tonics.size() != 7) command += QStringLiteral(" --tonics ") + tonics.join(QLatin1Char(','));
    if (options_.kind == ExerciseKind::Hear) {
        if (options_.choices == HearChoices::Family) command += QStringLiteral(" --among famille");
        if (options_.prelude == HearPrelude::Drone) command += QStringLiteral(" --prelude bourdon");
        if (options_.prelude == HearPrelude::Cadence)
            command += QStringLiteral(" --prelude cadence");
    }
    return command;
}

void Worksheet::drawPage(QPainter& painter, QSizeF size, int index) const {
    if (index < 0 || index >= pageCount()) return;
    const Page& page = pages_[static_cast<std::size_t>(index)];
    painter.save();
    const double scale = std::min(size.width() / kWidth, size.height() / kHeight);
    painter.scale(scale, scale);
    painter.fillRect(QRectF(0, 0, kWidth, kHeight), Qt::white);
    painter.setPen(Qt::black);
    const double width = kWidth - 2 * kMargin;

    painter.setFont(TextFont(60, true));
    const QString heading = page.key ? ExerciseWording::tr("Corrigé : %1").arg(title()) : title();
    painter.drawText(QRectF(kMargin, kMargin, width, 80), Qt::AlignLeft | Qt::AlignVCenter,
                     heading);
    painter.setFont(TextFont(kTextSize));
    const QString under = page.key
                              ? ExerciseWording::tr("Les notes de chaque réponse, sur la portée.")
                              : ExerciseWording::tr("Nom : %1    Date : %2")
                                    .arg(kBlank + kBlank + kBlank, kBlank + kBlank);
    painter.drawText(QRectF(kMargin, kMargin + 100, width, 60), Qt::AlignLeft | Qt::AlignVCenter,
                     under);

    double top = kContentTop;
    for (const int i : page.questions) {
        const Question& q = series_[static_cast<std::size_t>(i)];
        painter.setFont(TextFont(kTextSize));
        painter.setPen(Qt::black);
        painter.drawText(QRectF(kMargin, top, width, kTextBlock), Qt::TextWordWrap | Qt::AlignTop,
                         ExerciseWording::tr("%1. %2").arg(i + 1).arg(
                             PrintedText(ExerciseWording::question(q))));
        top += kTextBlock;
        if (page.key) {
            painter.setFont(TextFont(kTextSize, true));
            painter.drawText(QRectF(kMargin + 60, top, width - 60, 60),
                             Qt::AlignLeft | Qt::AlignTop, PrintedText(ExerciseWording::answer(q)));
            top += 60;
            const std::vector<PlacedNote> notes = KeyNotes(q);
            DrawStaff(painter, kMargin + 60, top, width - 60, notes, Names(notes));
            top += kStaffBlock;
        } else if (q.kind == ExerciseKind::Hear) {
            painter.drawText(
                QRectF(kMargin + 60, top, width - 60, 70), Qt::AlignLeft | Qt::AlignVCenter,
                q.choices == HearChoices::Family
                    ? ExerciseWording::tr("Gamme : %1    Mode : %2").arg(kBlank + kBlank, kBlank)
                    : ExerciseWording::tr("Mode : %1").arg(kBlank));
            top += 70;
        } else if (q.kind == ExerciseKind::Find) {
            const std::vector<PlacedNote> shown = Ascending(q.shown);
            QStringList labels = Names(shown);
            DrawStaff(painter, kMargin + 60, top, width - 60, shown, labels);
            top += kStaffBlock;
            painter.drawText(QRectF(kMargin + 60, top - 10, width - 60, 60),
                             Qt::AlignLeft | Qt::AlignVCenter,
                             ExerciseWording::tr("Gamme : %1    Mode : %2    Tonique : %3")
                                 .arg(kBlank + kBlank, kBlank, kBlank));
        } else {
            const int count = q.kind == ExerciseKind::Chord ? q.chordSize : 7;
            DrawStaff(painter, kMargin + 60, top, width - 60, {}, Blanks(count));
            top += kStaffBlock;
        }
        top += kGap;
    }

    painter.setFont(TextFont(28));
    painter.setPen(QColor(70, 70, 70));
    const QString footer = ExerciseWording::tr("Armilo · graine %1 · %2 · page %3 sur %4")
                               .arg(options_.seed)
                               .arg(command())
                               .arg(index + 1)
                               .arg(pageCount());
    painter.drawText(QRectF(kMargin, kHeight - 150, width, 60), Qt::AlignCenter, footer);
    painter.restore();
}

}  // namespace armilo::ui
