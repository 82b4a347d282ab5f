// « Voir ce mode »: one mode on a treble staff and a piano keyboard, named in French, in a window
// of its own. Nothing of it exists before the first open, which also loads the music font; later
// opens reuse the window.
//
//   SpelledMode ──ModeAscent──> eight placed notes ──StaffStep──> heads, ledger lines, glyphs
//               ──ModeNotes───> eight MIDI numbers ─────────────> marked keys
//               ──FrenchName / LetterName / SpokenFrenchName───> labels, accessible description
//               ──ModeFretboard (with the tuning chosen)───────> dots on the neck, instead of keys
#pragma once

#include <QString>
#include <QWidget>
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "commands/mode_table.h"
#include "files/score_block.h"
#include "shared/music_glyphs.h"

class QCheckBox;
class QLabel;
class QPushButton;
class QScrollArea;
class QTimer;

namespace armilo::ui {

class FretboardPicture;
class InstrumentChoice;
class PianoKeyboard;
class SoundControl;

// What the view shows: the modes it steps through and the one shown. A report block gives its
// seven modes, a summary box its one scale.
struct ModeViewSubject {
    QString heading;  // « Tonale n° 02 »: the title adds the mode and its first note
    std::vector<SpelledMode> modes;
    int index = 0;
    // How a score of the shown mode is headed and named, as from the table; no modes.
    ScoreBlock score = {};
};

// Where the staff drawing puts each thing, in its own coordinates, for a size.
struct StaffLayout {
    double space = 0;                   // between two staff lines
    double column = 0;                  // the width of a note name under its head
    std::array<double, 5> lineY{};      // the staff lines, bottom one first
    std::array<QRectF, 8> heads;        // the noteheads
    std::array<QRectF, 8> accidentals;  // the glyphs before each head; empty without signs
    std::array<int, 8> steps{};
    QRectF clef;
    double nameTop = 0;     // the row of names
    double formulaTop = 0;  // the row of formula cells
    double rowHeight = 0;
};

// The staff, the note names and the formula cells, drawn on white as on paper.
class StaffPicture : public QWidget {
    Q_OBJECT

  public:
    explicit StaffPicture(QWidget* parent = nullptr);

    void setMode(const SpelledMode& mode, bool letterNames);
    void setHighlighted(int note);  // -1 for none
    StaffLayout layoutFor(QSizeF size) const;
    StaffLayout currentLayout() const { return layoutFor(size()); }
    // Draws the picture into `size` on any paint device: the screen, an image, SVG, a printer.
    void paint(QPainter& painter, QSizeF size) const;
    // The glyphs drawn before note `note`, left to right, as text: « ♯𝄪 ».
    QString accidentalGlyphs(int note) const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

  signals:
    void noteClicked(int note);

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

  private:
    SpelledMode mode_;
    bool letterNames_ = false;
    int highlighted_ = -1;
};

class ModeView : public QWidget {
    Q_OBJECT

  public:
    // `owner` is the main window: the view stays above it and closes with it.
    ModeView(QWidget* owner, SoundControl* sound);
    ~ModeView() override;

    // Shows `subject`'s mode, raising the window.
    void showSubject(ModeViewSubject subject);
    const SpelledMode& mode() const;
    const ModeViewSubject& subject() const { return subject_; }
    // « ré, mi bémol, fa, … »: the eight notes in words, the accessible description.
    QString spokenNotes() const;
    QString heading() const;

    StaffPicture* staff() const { return staff_; }
    PianoKeyboard* keyboard() const { return keyboard_; }
    FretboardPicture* fretboard() const { return fretboard_; }
    InstrumentChoice* instrument() const { return instrument_; }
    QWidget* picture() const { return picture_; }

    bool letterNames() const { return letterNames_; }
    void setLetterNames(bool letters);
    // The previous (-1) or next (+1) mode of the block, if any.
    void step(int by);
    void play();

    // Writes the picture to `path`: SVG when it ends in .svg, otherwise PNG at twice the
    // screen's resolution. The French error, or nothing.
    std::optional<QString> saveImage(const QString& path) const;
    QByteArray pngBytes() const;
    // The mode shown, headed as its block, as « Exporter en MusicXML… » and « Exporter en
    // LilyPond… » write it.
    ScoreBlock scoreBlock() const;
    // Empty, with the French reason in `error`, when the SVG module cannot be opened.
    QByteArray svgBytes(QString* error = nullptr) const;
    // The name « Enregistrer l'image… » offers: the heading's, as a PNG file.
    QString imageName() const;

  signals:
    // A note or a key was clicked: `midi` is the pitch asked of the sound.
    void notePlayed(int midi);

  protected:
    void closeEvent(QCloseEvent* event) override;

  private:
    void refresh();
    void askSaveImage();
    void print();
    void playNote(int midi);
    void stopSound();
    void advanceHighlight();
    void showHeard(int note);
    void instrumentChanged();
    void growToPicture();

    SoundControl* sound_;
    ModeViewSubject subject_;
    bool letterNames_ = false;
    QWidget* picture_;
    QScrollArea* scroll_;
    QLabel* heading_;
    StaffPicture* staff_;
    PianoKeyboard* keyboard_;
    FretboardPicture* fretboard_;
    InstrumentChoice* instrument_;
    QPushButton* previous_;
    QPushButton* next_;
    QCheckBox* letters_;
    QTimer* highlightTimer_;
    int heard_ = -1;
    bool awaitingStart_ = false;
};

}  // namespace armilo::ui
