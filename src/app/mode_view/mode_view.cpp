/*
 * Shows one mode of a block in its own window: on a treble staff, and below it on a keyboard or a
 * neck. showSubject() and step() choose the mode, and refresh() then hands it to the pictures, the
 * heading and the accessible texts. Playing runs through sound_: play() sets awaitingStart_, the
 * playStarted signal starts highlightTimer_, and advanceHighlight() moves heard_ over the eight
 * notes until the last has passed or stopSound() clears it. StaffPicture computes its geometry in
 * layoutFor() and draws it in paint(), which the screen, the PNG, the SVG and the printed page
 * share.
 */
#include "mode_view/mode_view.h"

#include <QApplication>
#include <QBuffer>
#include <QCheckBox>
#include <QCloseEvent>
#include <QDir>
#include <QFontDatabase>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QSettings>
#include <QShortcut>
#include <QTimer>
#include <QVBoxLayout>
#include <cmath>
#include <map>

#include "files/whole_file.h"
#include "mode_view/fretboard_picture.h"
#include "mode_view/instrument_choice.h"
#include "notation/note_names.h"
#include "notation/staff.h"
#include "picture/picture_module.h"
#include "score/score_export.h"
#include "shared/handler_guard.h"
#include "shared/mode_name_text.h"
#include "shared/music_glyphs.h"
#include "shared/save_file.h"
#include "shared/wording.h"
#include "sound/pitch.h"
#include "sound/sound_control.h"
#include "sound/sound_defaults.h"
#include "widgets/piano_keyboard.h"
#include "widgets/screen_fit.h"
#include "widgets/window_accessible.h"

namespace armilo::ui {
namespace {

const QString kLetterNamesKey = QStringLiteral("vue-du-mode/noms-en-lettres");

// The picture in staff spaces. Notes stand apart by what their accidentals take, never closer
// than a name needs; the staff's steps from 14 down to -6 hold the ledger lines and glyphs of
// every note a mode ascent can place.
constexpr double kMinColumn = 4.8;  // between two heads' centres, for the names under them
// Half the width of the box kept for a head; the ellipse drawn in paint() is a little narrower,
// 0.62 to each side before its tilt.
constexpr double kHeadHalf = 0.7;
constexpr double kAfterHead = 0.9;  // from a head to the next note's glyphs
constexpr double kBeforeHead = 0.3;
// A step is half a staff space, with the bottom line at 0 and the top line at 8, so 14 lies three
// spaces above the staff and -6 three spaces below it.
constexpr double kTopStep = 14.0;
constexpr double kBottomStep = -6.0;
constexpr double kRow = 1.9;
// Staff area, two rows of text and margins: (14 + 6) / 2 + 2 * 1.9 + 0.8 = 14.6 spaces. The names
// start 0.4 below the staff area and the formulas end at 14.2, which leaves 0.4 at the foot.
constexpr double kHeight = (kTopStep - kBottomStep) / 2 + 2 * kRow + 0.8;
constexpr double kGlyphGap = 0.12;

const QColor kInk(0, 0, 0);
const QColor kLines(110, 110, 110);  // lighter than the ink, so glyphs stand out on them
const QColor kHeardInk(220, 110, 0);

QSettings Settings() { return QSettings(QStringLiteral("armilo"), QStringLiteral("armilo")); }

QString NameOf(SpelledNote note, bool letters) {
    return QString::fromStdString(letters ? LetterName(note) : FrenchName(note));
}

}  // namespace

// ---------------------------------------------------------------------------------------------

StaffPicture::StaffPicture(QWidget* parent) : QWidget(parent) {
    setAccessibleName(tr("Portée"));
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    setCursor(Qt::PointingHandCursor);
}

void StaffPicture::setMode(const SpelledMode& mode, bool letterNames) {
    mode_ = mode;
    letterNames_ = letterNames;
    // The old index pointed into the previous mode's notes, so it is dropped with them.
    highlighted_ = -1;
    update();
}

void StaffPicture::setHighlighted(int note) {
    // Valid notes are 0 to 7, the seven degrees and the octave; anything else, such as 8 or -1,
    // means that no note is highlighted.
    highlighted_ = note >= 0 && note < 8 ? note : -1;
    update();
}

QString StaffPicture::accidentalGlyphs(int note) const {
    if (note < 0 || note >= 8) return {};
    return QString::fromStdString(
        MusicSigns(ModeAscent(mode_.notes)[static_cast<std::size_t>(note)].note.signs));
}

StaffLayout StaffPicture::layoutFor(QSizeF size) const {
    // First in spaces from the left edge, then scaled to the size and centred in it.
    const auto placed = ModeAscent(mode_.notes);
    const double clefLeft = 1.0;
    const double clefWidth = GlyphWidth(kTrebleClef);
    std::array<double, 8> centres{};
    std::array<double, 8> glyphWidths{};
    // The cursor is the leftmost place where the next note's accidentals may begin.
    double cursor = clefLeft + clefWidth + 1.0;
    for (std::size_t i = 0; i < placed.size(); ++i) {
        double width = 0;
        for (char32_t glyph : GlyphsOf(placed[i].note.signs))
            width += GlyphWidth(glyph) + kGlyphGap;
        glyphWidths[i] = width;
        // Each note goes as far left as its glyphs allow, then is pushed right to keep kMinColumn.
        // Two heads need 0.7 + 0.9 + 0.7 = 2.3 spaces without accidentals, so 4.8 applies; with
        // them they need 2.6 plus the glyphs' width, which wins once the glyphs take more than
        // 2.2.
        double centre = cursor + width + (width > 0 ? kBeforeHead : 0) + kHeadHalf;
        if (i > 0) centre = std::max(centre, centres[i - 1] + kMinColumn);
        centres[i] = centre;
        cursor = centre + kHeadHalf + kAfterHead;
    }
    // The right margin must hold both the end of the staff lines, 1.9 past the last centre, and
    // half of the last name's column; with these constants the column decides, 2.4 against 2.2.
    const double width = centres[7] + std::max(kHeadHalf + 1.5, kMinColumn / 2) + 0.5;

    StaffLayout layout;
    // The tighter dimension sets the scale: a height of 292 allows 292 / 14.6 = 20 pixels per
    // space if the width allows as much. Below 4 pixels the picture stops shrinking, the offsets
    // turn negative and its edges are cut off.
    const double s = std::max(4.0, std::min(size.width() / width, size.height() / kHeight));
    layout.space = s;
    layout.column = kMinColumn * s;
    const double x0 = (size.width() - width * s) / 2;
    const double y0 = (size.height() - kHeight * s) / 2;
    // Pixels grow downwards while steps grow upwards, hence the subtraction: step 14 falls on y0
    // and step 0 seven spaces lower.
    const auto yOf = [&](double step) { return y0 + (kTopStep - step) * s / 2; };
    // lineY runs from the bottom line at index 0 to the top line at index 4, an order paint()
    // relies on for the ledger lines.
    for (std::size_t k = 0; k < 5; ++k) layout.lineY[k] = yOf(2.0 * static_cast<double>(k));
    layout.clef = QRectF(x0 + clefLeft * s, yOf(11) - 0.3 * s, clefWidth * s,
                         ShapeOf(kTrebleClef).height * s);
    for (std::size_t i = 0; i < placed.size(); ++i) {
        const int step = StaffStep(placed[i]);
        layout.steps[i] = step;
        const double centreX = x0 + centres[i] * s;
        const double centreY = yOf(step);
        layout.heads[i] =
            QRectF(centreX - kHeadHalf * s, centreY - 0.5 * s, 2 * kHeadHalf * s, 1.0 * s);
        // Notes without accidentals keep the default rectangle; paint() draws no glyph for them,
        // so its position has no effect.
        if (glyphWidths[i] > 0) {
            const double right = layout.heads[i].left() - kBeforeHead * s;
            layout.accidentals[i] =
                QRectF(right - glyphWidths[i] * s, centreY - 1.9 * s, glyphWidths[i] * s, 3.4 * s);
        }
    }
    layout.rowHeight = kRow * s;
    layout.nameTop = yOf(kBottomStep) + 0.4 * s;
    layout.formulaTop = layout.nameTop + layout.rowHeight;
    return layout;
}

// Draws into whatever coordinates the painter already has and restores its state afterwards, so
// RenderPicture() can move and scale it before calling.
void StaffPicture::paint(QPainter& painter, QSizeF size) const {
    const StaffLayout layout = layoutFor(size);
    const double s = layout.space;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillRect(QRectF(QPointF(0, 0), size), Qt::white);

    // Lines first, so that heads and glyphs are drawn over them.
    QPen lines(kLines, std::max(1.0, 0.1 * s));
    lines.setCapStyle(Qt::FlatCap);
    painter.setPen(lines);
    const double left = layout.clef.left() - 0.4 * s;
    const double right = layout.heads[7].right() + 1.2 * s;
    for (double y : layout.lineY) painter.drawLine(QPointF(left, y), QPointF(right, y));
    for (std::size_t i = 0; i < 8; ++i) {
        const LedgerLines ledgers = LedgerLinesOf(layout.steps[i]);
        const QRectF head = layout.heads[i];
        const double spaceY = (layout.lineY[0] - layout.lineY[1]);
        for (int k = 1; k <= ledgers.below; ++k) {
            const double y = layout.lineY[0] + k * spaceY;
            painter.drawLine(QPointF(head.left() - 0.4 * s, y), QPointF(head.right() + 0.4 * s, y));
        }
        for (int k = 1; k <= ledgers.above; ++k) {
            const double y = layout.lineY[4] - k * spaceY;
            painter.drawLine(QPointF(head.left() - 0.4 * s, y), QPointF(head.right() + 0.4 * s, y));
        }
    }

    painter.setPen(Qt::NoPen);
    painter.setBrush(kInk);
    DrawGlyph(painter, kTrebleClef, layout.clef.topLeft(), layout.clef.height());

    const auto placed = ModeAscent(mode_.notes);
    const Texts7 formula = mode_.formulaTexts();
    QFont text = font();
    // Text grows with the staff but not below 8 pixels: a space of 20 gives 21, while a space of 4
    // would give only 4 and is raised to 8.
    text.setPixelSize(std::max(8, static_cast<int>(std::lround(1.05 * s))));
    for (std::size_t i = 0; i < 8; ++i) {
        // With highlighted_ at -1 no index matches, and all eight notes are drawn in plain ink.
        const QColor ink = static_cast<int>(i) == highlighted_ ? kHeardInk : kInk;
        painter.setPen(Qt::NoPen);
        painter.setBrush(ink);
        const QRectF head = layout.heads[i];
        // Accidentals right to left from the head, each glyph at its own height.
        const std::u32string glyphs = GlyphsOf(placed[i].note.signs);
        // x starts at the left edge of the box from layoutFor() and advances by the same widths
        // and gaps that were summed there; changing one sum without the other would make the
        // glyphs run into the head or drift away from it.
        double x = layout.accidentals[i].left();
        for (char32_t glyph : glyphs) {
            const GlyphShape shape = ShapeOf(glyph);
            // A glyph with a bottom value has its lower edge placed that many spaces below the
            // head's centre; one without is centred on the head's height.
            const double top = shape.bottom
                                   ? head.center().y() + *shape.bottom * s - shape.height * s
                                   : head.center().y() - shape.height * s / 2;
            DrawGlyph(painter, glyph, QPointF(x, top), shape.height * s);
            x += (GlyphWidth(glyph) + kGlyphGap) * s;
        }
        painter.save();
        // The origin moves to the head's centre first, so that the rotation tilts the ellipse in
        // place; a negative angle turns it counterclockwise and lifts its right end.
        painter.translate(head.center());
        painter.rotate(-20);
        painter.drawEllipse(QRectF(-0.62 * s, -0.43 * s, 1.24 * s, 0.86 * s));
        painter.restore();

        // The name, then the formula cell as the table shows it (degree 1 again an octave up).
        painter.setFont(text);
        painter.setPen(ink);
        const QRectF column(head.center().x() - layout.column / 2, layout.nameTop, layout.column,
                            layout.rowHeight);
        painter.drawText(column, Qt::AlignCenter, NameOf(placed[i].note, letterNames_));
        painter.setPen(static_cast<int>(i) == highlighted_ ? kHeardInk : QColor(70, 70, 70));
        const QString cell = QString::fromStdString(formula[i % 7]).trimmed();
        painter.drawText(column.translated(0, layout.rowHeight), Qt::AlignCenter, cell);
    }
    painter.restore();
}

// Both hints assume a picture 56 spaces wide: at 15 pixels per space that makes 840 by 219, and
// the minimum below, at 8 pixels, 448 by 117.
QSize StaffPicture::sizeHint() const { return QSizeF(56 * 15, kHeight * 15).toSize(); }

QSize StaffPicture::minimumSizeHint() const { return QSizeF(56 * 8, kHeight * 8).toSize(); }

void StaffPicture::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    paint(painter, size());
}

void StaffPicture::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return QWidget::mousePressEvent(event);
    const StaffLayout layout = currentLayout();
    // The whole height of a note's column counts as the note, its name and formula included.
    // Centres stand at least one column apart, so columns can touch but not overlap; a click
    // outside them, on the clef for instance, emits nothing.
    for (int i = 0; i < 8; ++i) {
        const double centre = layout.heads[static_cast<std::size_t>(i)].center().x();
        if (std::abs(event->position().x() - centre) <= layout.column / 2) {
            emit noteClicked(i);
            return;
        }
    }
}

// ---------------------------------------------------------------------------------------------

ModeView::ModeView(QWidget* owner, SoundControl* sound)
    : QWidget(owner, Qt::Window), sound_(sound) {
    setObjectName(QStringLiteral("modeView"));
    ShowAsWindowToAssistiveTools(this);
    // The missing font is reported over the owner, since this window is not shown yet;
    // construction then goes on.
    if (!MusicFontFamily()) {
        QMessageBox::warning(owner, QApplication::applicationDisplayName(),
                             MissingMusicFontMessage());
    }
    // Read before the check box exists, so the box can take this value before its toggled signal
    // is connected, and restoring it neither writes the setting nor refreshes.
    letterNames_ = Settings().value(kLetterNamesKey, false).toBool();

    picture_ = new QWidget(this);
    picture_->setAutoFillBackground(true);
    // The paper stays white and the heading black whatever colours the desktop theme uses,
    // matching the white ground that the exports fill in.
    QPalette paper = picture_->palette();
    paper.setColor(QPalette::Window, Qt::white);
    paper.setColor(QPalette::WindowText, Qt::black);
    picture_->setPalette(paper);
    // The heading is part of the picture, so that a saved image or a printed page says which
    // mode it shows.
    heading_ = new QLabel(picture_);
    heading_->setObjectName(QStringLiteral("modeHeading"));
    heading_->setAlignment(Qt::AlignCenter);
    heading_->setWordWrap(true);
    QFont headingFont = heading_->font();
    headingFont.setBold(true);
    headingFont.setPointSizeF(headingFont.pointSizeF() * 1.2);
    heading_->setFont(headingFont);
    staff_ = new StaffPicture(picture_);
    keyboard_ = new PianoKeyboard(picture_);
    keyboard_->setMinimumHeight(keyboard_->sizeHint().height());
    fretboard_ = new FretboardPicture(picture_);
    auto* pictureLayout = new QVBoxLayout(picture_);
    pictureLayout->setContentsMargins(8, 8, 8, 8);
    pictureLayout->addWidget(heading_);
    // Only the staff has a stretch factor, so it takes the spare height of the window.
    pictureLayout->addWidget(staff_, 1);
    pictureLayout->addWidget(keyboard_);
    pictureLayout->addWidget(fretboard_);
    // On a small screen the picture scrolls and the buttons stay in view.
    scroll_ = new QScrollArea(this);
    scroll_->setObjectName(QStringLiteral("modePictureScroll"));
    scroll_->setWidget(picture_);
    // The picture follows the viewport's width, which is why growToPicture() can ask for its
    // height at that width.
    scroll_->setWidgetResizable(true);
    scroll_->setFrameShape(QFrame::NoFrame);
    instrument_ = new InstrumentChoice(this);

    previous_ = new QPushButton(tr("◀ Mode précédent"), this);
    next_ = new QPushButton(tr("Mode suivant ▶"), this);
    auto* listen = new QPushButton(tr("Écouter"), this);
    letters_ = new QCheckBox(tr("Noms en lettres (C D E…)"), this);
    letters_->setChecked(letterNames_);
    auto* save = new QPushButton(tr("Enregistrer l'image…"), this);
    auto* score = new QPushButton(tr("Exporter en MusicXML…"), this);
    score->setToolTip(tr("Enregistre ce mode en partition, avec son orthographe"));
    auto* lilyPond = new QPushButton(tr("Exporter en LilyPond…"), this);
    lilyPond->setToolTip(tr("Enregistre ce mode en source LilyPond, deux signes au plus par note"));
    auto* printButton = new QPushButton(tr("Imprimer…"), this);
    auto* closeButton = new QPushButton(tr("Fermer"), this);
    previous_->setToolTip(tr("Le mode précédent du bloc (←)"));
    next_->setToolTip(tr("Le mode suivant du bloc (→)"));
    listen->setToolTip(tr("Joue le mode en montrant la note entendue"));
    closeButton->setToolTip(tr("Ferme la vue (Échap)"));

    // Two rows, so that the window fits a screen 800 pixels wide.
    auto* showing = new QHBoxLayout;
    showing->addWidget(previous_);
    showing->addWidget(next_);
    showing->addWidget(listen);
    showing->addWidget(letters_);
    showing->addStretch(1);
    auto* keeping = new QHBoxLayout;
    keeping->addWidget(save);
    keeping->addWidget(score);
    keeping->addWidget(lilyPond);
    keeping->addWidget(printButton);
    keeping->addStretch(1);
    keeping->addWidget(closeButton);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(scroll_, 1);
    layout->addWidget(instrument_);
    layout->addLayout(showing);
    layout->addLayout(keeping);

    highlightTimer_ = new QTimer(this);
    // One note's length, as the player plays it.
    highlightTimer_->setInterval(static_cast<int>(
        std::lround(sound::TicksToMs(sound::kNoteQuarters * sound::kTicksPerQuarter))));

    connect(previous_, &QPushButton::clicked, this, [this] { step(-1); });
    connect(next_, &QPushButton::clicked, this, [this] { step(1); });
    connect(listen, &QPushButton::clicked, this, &ModeView::play);
    connect(letters_, &QCheckBox::toggled, this, &ModeView::setLetterNames);
    connect(save, &QPushButton::clicked, this, &ModeView::askSaveImage);
    connect(printButton, &QPushButton::clicked, this, &ModeView::print);
    // The block is built at the click, so the export holds the mode shown at that moment.
    connect(score, &QPushButton::clicked, this, [this] { ExportMusicXmlAs(this, {scoreBlock()}); });
    connect(lilyPond, &QPushButton::clicked, this,
            [this] { ExportLilyPondAs(this, {scoreBlock()}); });
    connect(closeButton, &QPushButton::clicked, this, &QWidget::close);
    connect(highlightTimer_, &QTimer::timeout, this, &ModeView::advanceHighlight);
    // The staff reports a position from 0 to 7, which has to be turned into a pitch here, and a
    // mode without pitches stays silent. The keyboard and the neck are connected straight to
    // playNote().
    connect(staff_, &StaffPicture::noteClicked, this, [this](int note) {
        if (const auto pitches = sound::ModeNotes(mode().notes)) {
            playNote((*pitches)[static_cast<std::size_t>(note)]);
        }
    });
    connect(keyboard_, &PianoKeyboard::keyClicked, this, &ModeView::playNote);
    connect(fretboard_, &FretboardPicture::dotClicked, this, &ModeView::playNote);
    connect(instrument_, &InstrumentChoice::changed, this, &ModeView::instrumentChanged);
    // The restored choices are applied by hand, because whatever InstrumentChoice emitted in its
    // own constructor came before this connection.
    instrumentChanged();
    // The view also works without sound: play() then does nothing, and playNote() still emits
    // notePlayed.
    if (sound_ != nullptr) {
        connect(sound_, &SoundControl::playStarted, this, [this] {
            // Another play (from the main window) cuts ours: no note of ours is heard then.
            if (!awaitingStart_) {
                highlightTimer_->stop();
                heard_ = -1;
                showHeard(-1);
                return;
            }
            // From -1 the direct call to advanceHighlight() lights note 0 at once; the timer
            // brings notes 1 to 7, and its eighth tick clears the highlight.
            awaitingStart_ = false;
            heard_ = -1;
            advanceHighlight();
            highlightTimer_->start();
        });
    }
    for (const auto& [key, by] : {std::pair{Qt::Key_Left, -1}, std::pair{Qt::Key_Right, 1}}) {
        // The key's step is copied into the lambda under the same name, since C++17 does not let a
        // lambda capture a structured binding directly.
        auto* shortcut = new QShortcut(QKeySequence(key), this);
        connect(shortcut, &QShortcut::activated, this, [this, by = by] { step(by); });
    }
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(escape, &QShortcut::activated, this, &QWidget::close);
    resize(940, 540);
}

ModeView::~ModeView() = default;

// An index outside the list yields one shared blank mode, so callers need no check for an empty
// subject. Otherwise the reference points into subject_ and lasts only until the modes are
// replaced.
const SpelledMode& ModeView::mode() const {
    static const SpelledMode none;
    if (subject_.index < 0 || subject_.index >= static_cast<int>(subject_.modes.size()))
        return none;
    return subject_.modes[static_cast<std::size_t>(subject_.index)];
}

void ModeView::showSubject(ModeViewSubject subject) {
    subject_ = std::move(subject);
    // Keeps the index within the list: 9 in a list of 7 modes becomes 6. An empty list gives 0,
    // which mode() still answers with the blank mode.
    subject_.index =
        std::clamp(subject_.index, 0, std::max(0, static_cast<int>(subject_.modes.size()) - 1));
    refresh();
    show();
    // Growing needs the real viewport size, so it follows show(), and KeepOnScreen() comes after
    // it to work on the final height.
    growToPicture();
    KeepOnScreen(this);
    raise();
    activateWindow();
}

QString ModeView::heading() const {
    const SpelledMode& shown = mode();
    QString text = subject_.heading;
    // The mode's own name and the name ModeName() finds are each left out when empty, together
    // with their separators; the starting note is always given.
    if (!shown.name.empty()) text += tr(", mode %1").arg(QString::fromStdString(shown.name));
    text += tr(" sur %1").arg(QString::fromStdString(FrenchName(shown.notes[0])));
    if (const QString name = ModeName(shown.notes); !name.isEmpty()) text += tr(" : ") + name;
    return text;
}

ScoreBlock ModeView::scoreBlock() const {
    // Works on a copy, so repeated exports do not pile modes up in the subject's block. A mode
    // without score notes is left out of it.
    ScoreBlock block = subject_.score;
    if (HasScoreNotes(mode())) block.modes.push_back(mode());
    return block;
}

QString ModeView::spokenNotes() const {
    QStringList names;
    for (const PlacedNote& placed : ModeAscent(mode().notes)) {
        names << QString::fromStdString(SpokenFrenchName(placed.note));
    }
    return names.join(QStringLiteral(", "));
}

void ModeView::refresh() {
    // Comes first, because a running highlight counts through the notes of the mode that is being
    // replaced.
    stopSound();
    const SpelledMode& shown = mode();
    staff_->setMode(shown, letterNames_);
    fretboard_->setMode(shown, letterNames_);
    const auto placed = ModeAscent(shown.notes);
    const auto pitches = sound::ModeNotes(shown.notes);
    std::vector<PianoKeyboard::Mark> marks;
    // Without pitches the keyboard gets an empty list of marks and keeps its former range. The
    // marks follow the order of the ascent, so showHeard() can use one index for the staff and the
    // keyboard.
    if (pitches) {
        for (std::size_t i = 0; i < placed.size(); ++i) {
            // The octave in the spoken name: the first note and the last are one key apart.
            marks.push_back({(*pitches)[i], NameOf(placed[i].note, letterNames_),
                             QStringLiteral("%1 %2").arg(
                                 QString::fromStdString(SpokenFrenchName(placed[i].note)),
                                 QString::number(placed[i].octave))});
        }
        const auto [low, high] = std::minmax_element(pitches->begin(), pitches->end());
        keyboard_->setRange(*low, *high);
    }
    keyboard_->setMarks(std::move(marks));
    const QString title = heading();
    heading_->setText(title);
    setWindowTitle(title);
    setAccessibleName(title);
    setAccessibleDescription(spokenNotes());
    staff_->setAccessibleDescription(spokenNotes());
    const int count = static_cast<int>(subject_.modes.size());
    // With no modes the index and the count are both 0, and both buttons are disabled.
    previous_->setEnabled(subject_.index > 0);
    next_->setEnabled(subject_.index + 1 < count);
}

void ModeView::setLetterNames(bool letters) {
    // Setting the box fires toggled, which calls this method again; that inner call stores the
    // choice and refreshes, and the outer one then returns at the next line.
    if (letters_->isChecked() != letters) letters_->setChecked(letters);
    if (letters == letterNames_) return;
    letterNames_ = letters;
    Settings().setValue(kLetterNamesKey, letters);
    refresh();
}

void ModeView::step(int by) {
    const int target = subject_.index + by;
    // A step past either end is ignored, which the arrow keys need since they stay active when the
    // buttons are disabled. A step of 0 returns too, as a refresh would stop the sound.
    if (target < 0 || target >= static_cast<int>(subject_.modes.size()) || by == 0) return;
    subject_.index = target;
    refresh();
}

void ModeView::play() {
    if (sound_ == nullptr) return;
    const auto pitches = sound::ModeNotes(mode().notes);
    if (!pitches) return;
    highlightTimer_->stop();
    // Set before the call to play(), so that even a playStarted emitted from inside it is
    // recognised as this window's own.
    awaitingStart_ = true;
    sound_->play({*pitches});
}

void ModeView::playNote(int midi) {
    emit notePlayed(midi);
    if (sound_ == nullptr) return;
    highlightTimer_->stop();
    // A single note has no running highlight; with the flag cleared, a playStarted that follows is
    // not mistaken for the start of the whole mode.
    awaitingStart_ = false;
    showHeard(-1);
    sound_->playNotes({{midi, 0, 480}});
}

void ModeView::advanceHighlight() {
    ++heard_;
    // Index 7 is the octave, the last note; the tick after it ends the run and resets the counter,
    // and showHeard(-1) clears the pictures.
    if (heard_ >= 8) {
        highlightTimer_->stop();
        heard_ = -1;
    }
    showHeard(heard_);
}

void ModeView::showHeard(int note) {
    staff_->setHighlighted(note);
    keyboard_->setHighlighted(note);
    const auto pitches = sound::ModeNotes(mode().notes);
    if (note < 0 || note >= 8 || !pitches) {
        fretboard_->setHeard(-1, -1);
    } else {
        // The neck takes the pitch and the degree: the octave, note 7, gives 7 % 7 = 0 and so
        // counts as the first degree.
        fretboard_->setHeard((*pitches)[static_cast<std::size_t>(note)], note % 7);
    }
}

void ModeView::instrumentChanged() {
    instrument_->applyTo(fretboard_);
    const bool neck = instrument_->fretboard();
    keyboard_->setVisible(!neck);
    fretboard_->setVisible(neck);
    // Before the window is shown its sizes mean little, and showSubject() does the same two steps
    // after show().
    if (isVisible()) {
        growToPicture();
        KeepOnScreen(this);
    }
}

void ModeView::growToPicture() {
    // The picture is laid out at its preferred height for the width it has (its heading wraps):
    // a neck of many strings is taller than the keyboard, so the window grows rather than scroll
    // where the screen has room.
    layout()->activate();
    const int wanted = picture_->heightForWidth(scroll_->viewport()->width());
    const int missing = wanted - scroll_->viewport()->height();
    // The window only grows here: for a wanted height of 520 in a viewport of 440 it gains 80, and
    // a viewport with room to spare keeps its size.
    if (missing > 0) resize(width(), height() + missing);
}

void ModeView::stopSound() {
    // Must be read before the lines below reset both signs. Only a mode started from this window
    // is stopped, so stepping to another mode leaves a play from the main window running.
    const bool ours = awaitingStart_ || highlightTimer_->isActive();
    highlightTimer_->stop();
    awaitingStart_ = false;
    heard_ = -1;
    showHeard(-1);
    if (ours && sound_ != nullptr) sound_->stop();
}

void ModeView::closeEvent(QCloseEvent* event) {
    // Taken before stopSound() clears the state it depends on; sound that is not ours is then
    // stopped separately, so either way sound_ gets one stop.
    const bool ours = awaitingStart_ || highlightTimer_->isActive();
    stopSound();
    // Escape stops what plays, as it does in the main window.
    if (!ours && sound_ != nullptr) sound_->stop();
    QWidget::closeEvent(event);
}

namespace {

// The staff and the keyboard or the neck, as the view shows them, scaled to fill `target`.
void RenderPicture(QPainter& painter, QLabel* heading, const StaffPicture* staff,
                   PianoKeyboard* keyboard, const FretboardPicture* fretboard, QWidget* picture,
                   QSizeF target) {
    const QSizeF size = picture->size();
    painter.fillRect(QRectF(QPointF(0, 0), target), Qt::white);
    // The smaller ratio keeps the proportions, and the rest becomes an even margin: a picture of
    // 900 by 450 on a target of 1800 by 1800 is doubled and gets 450 above and below.
    const double scale = std::min(target.width() / size.width(), target.height() / size.height());
    painter.save();
    painter.translate((target.width() - size.width() * scale) / 2,
                      (target.height() - size.height() * scale) / 2);
    painter.scale(scale, scale);
    heading->render(&painter, heading->pos(), QRegion(), QWidget::DrawChildren);
    painter.save();
    painter.translate(staff->pos());
    staff->paint(painter, staff->size());
    painter.restore();
    // isVisibleTo() asks whether the neck would show if the picture did, so the right instrument
    // is drawn even while the window is hidden.
    if (fretboard->isVisibleTo(picture)) {
        painter.save();
        painter.translate(fretboard->pos());
        fretboard->paint(painter, fretboard->size());
        painter.restore();
    } else {
        keyboard->render(&painter, keyboard->pos(), QRegion(), QWidget::DrawChildren);
    }
    painter.restore();
}

}  // namespace

QByteArray ModeView::pngBytes() const {
    const QScreen* shown = screen();
    // Twice the screen's density, for a sharper image: a picture of 900 by 400 on a screen with
    // ratio 1.5 gives 2700 by 1200 pixels. With the ratio set on the image, drawing still uses the
    // widget's own units.
    const double ratio = 2 * (shown != nullptr ? shown->devicePixelRatio() : 1.0);
    QImage image((QSizeF(picture_->size()) * ratio).toSize(), QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::white);
    {
        // The inner scope ends the painter before the image is saved.
        QPainter painter(&image);
        RenderPicture(painter, heading_, staff_, keyboard_, fretboard_, picture_, picture_->size());
    }
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

QByteArray ModeView::svgBytes(QString* error) const {
    const PictureModuleApi* module = PictureModule(error);
    // The empty result tells saveImage() that it failed, and error carries the reason.
    if (module == nullptr) return {};
    const QString description =
        fretboard_->isVisibleTo(picture_)
            ? spokenNotes() + QStringLiteral(". ") + fretboard_->spokenStrings()
            : spokenNotes();
    return module->svg(
        picture_->size(), heading(), description, [this](QPainter& painter, QSizeF target) {
            RenderPicture(painter, heading_, staff_, keyboard_, fretboard_, picture_, target);
        });
}

std::optional<QString> ModeView::saveImage(const QString& path) const {
    const std::string target = path.toStdString();
    // Checked before any drawing, so an unusable target is reported without making the image. The
    // method returns the message to show, or nothing on success.
    if (auto problem = TargetProblem(target)) return FileErrorText(*problem);
    QString error;
    // The path's suffix alone decides the format, in any letter case; every path that does not end
    // in .svg gets PNG bytes.
    const QByteArray bytes =
        path.endsWith(QStringLiteral(".svg"), Qt::CaseInsensitive) ? svgBytes(&error) : pngBytes();
    if (bytes.isEmpty()) return error.isEmpty() ? tr("L'image n'a pas pu être faite.") : error;
    if (auto problem = ReplaceFileWith(
            target, std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size()))))
        return FileErrorText(*problem);
    return std::nullopt;
}

QString ModeView::imageName() const {
    // The heading, where a mode's name may hold the one character a file name cannot.
    return heading().replace(QLatin1Char('/'), QLatin1Char('-')) + QStringLiteral(".png");
}

void ModeView::askSaveImage() {
    const QList<FileFormat> formats = {{tr("Image PNG"), {QStringLiteral("png")}},
                                       {tr("Image SVG"), {QStringLiteral("svg")}}};
    const auto choice = AskFileToSave(this, tr("Enregistrer l'image"), imageName(), formats);
    if (!choice) return;
    QString path = choice->path;
    // A name with another suffix gets the chosen format's, so the bytes match the name.
    if (!path.endsWith(QStringLiteral(".png"), Qt::CaseInsensitive) &&
        !path.endsWith(QStringLiteral(".svg"), Qt::CaseInsensitive)) {
        path += QLatin1Char('.') + formats[choice->format].suffixes.constFirst();
    }
    if (const auto error = saveImage(path)) ShowWriteError(this, *error);
}

void ModeView::print() {
    QString error;
    const PictureModuleApi* module = PictureModule(&error);
    if (module == nullptr) return ShowErrorBox(this, error);
    const PrintOutcome outcome =
        module->print(this, heading(), [this](QPainter& painter, QSizeF target) {
            RenderPicture(painter, heading_, staff_, keyboard_, fretboard_, picture_, target);
        });
    // Without a PDF path there is no file left to write here.
    if (outcome.pdfPath.isEmpty()) return;
    // A PDF file is written whole, as every other file.
    const auto bytes = std::string_view(outcome.pdfBytes.constData(),
                                        static_cast<std::size_t>(outcome.pdfBytes.size()));
    if (const auto problem = ReplaceFileWith(outcome.pdfPath.toStdString(), bytes)) {
        ShowWriteError(this, *problem);
    }
}

}  // namespace armilo::ui
