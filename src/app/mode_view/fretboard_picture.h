// The mode on the neck of a fretted or bowed instrument, for « Voir ce mode »: the strings across
// in the tuning's order (the first on top), the nut at the left (at the right left-handed), and
// a dot on every fret the core's ModeFretboard gives a degree, labelled with the mode's own
// spelling of that note, its degree or its formula cell; the mode's first note filled apart.
// Each dot is an accessible button a screen reader can press, as a click plays it.
//
//   SpelledMode + Tuning ──ModeFretboard──> degree per string and fret ──> dots, labels
//                                           open pitch + fret ───────────> the pitch a click plays
#pragma once

#include <QString>
#include <QWidget>
#include <optional>
#include <vector>

#include "commands/mode_table.h"
#include "notation/fretboard.h"

namespace armilo::ui {

// What a dot says: the note's name, its degree number (1..7), or its formula cell (« -3 »).
enum class FretLabels { Names, Degrees, Formula };

struct FretPlace {
    int string = 0;  // in the tuning's order
    int fret = 0;    // 0 for the open string
    bool operator==(const FretPlace&) const = default;
};

// Where the drawing puts things, in its own coordinates, for a size.
struct FretboardLayout {
    double left = 0;      // the open strings' column starts here
    double cell = 0;      // width of one fret, below zero left-handed: columns go leftwards
    double row = 0;       // between two strings
    double top = 0;       // the first string's y
    double dot = 0;       // a dot's diameter
    double numbersY = 0;  // the baseline row of fret numbers
    double names = 0;     // the open strings' names' column, before fret 0
    QPointF centre(FretPlace place) const;  // a dot's centre
    double fretLineX(int fret) const;       // the wire after fret `fret` (0: the nut)
};

class FretboardPicture : public QWidget {
    Q_OBJECT

  public:
    explicit FretboardPicture(QWidget* parent = nullptr);

    void setMode(const SpelledMode& mode, bool letterNames);
    void setTuning(const Tuning& tuning);
    void setFrets(int frets);
    void setLabels(FretLabels labels);
    void setLeftHanded(bool leftHanded);
    // The dots sounding `midi` drawn as heard; when none does, every dot of the degree `degree`
    // (0..6). -1 for none.
    void setHeard(int midi, int degree);

    const std::vector<FretboardString>& strings() const { return strings_; }
    int frets() const { return frets_; }
    bool leftHanded() const { return leftHanded_; }
    FretLabels labels() const { return labels_; }
    // The text on the dot at `place`, empty where there is none.
    QString labelAt(FretPlace place) const;
    // The dots drawn as heard.
    std::vector<FretPlace> heardPlaces() const;
    // The pitch a dot plays: the open string's MIDI number plus the fret.
    int pitchAt(FretPlace place) const;

    FretboardLayout layoutFor(QSizeF size) const;
    FretboardLayout currentLayout() const { return layoutFor(size()); }
    std::optional<FretPlace> dotAt(QPointF point) const;
    // Draws the neck into `size` on any paint device: the screen, an image, SVG, a printer.
    void paint(QPainter& painter, QSizeF size) const;
    // String by string, the notes with their frets in French words, as the accessible description.
    QString spokenStrings() const;

    // Every dot, string by string in the tuning's order, fret by fret: a screen reader's buttons.
    const std::vector<FretPlace>& dots() const { return dots_; }
    // A dot's accessible name: « fa double dièse, corde 1, case 3 »; empty where there is none.
    QString dotName(FretPlace place) const;
    // Reports a click on a dot as the mouse does.
    void pressDot(FretPlace place);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

  signals:
    void dotClicked(int midi);

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

  private:
    void rebuild();
    // What the dots of degree `degree` (0..6) say; empty for kNoDegree.
    QString degreeLabel(int degree) const;
    // The fret numbers' and open strings' font for a string row of `row` pixels.
    QFont numbersFont(double row) const;
    QString openName(std::size_t string) const;  // « mi2 », or « E2 » in letters

    SpelledMode mode_;
    bool letterNames_ = false;
    Tuning tuning_;
    int frets_ = kDefaultFrets;
    FretLabels labels_ = FretLabels::Names;
    bool leftHanded_ = false;
    int heardMidi_ = -1;
    int heardDegree_ = -1;
    std::vector<FretboardString> strings_;
    std::vector<FretPlace> dots_;
};

}  // namespace armilo::ui
