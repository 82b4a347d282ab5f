// A piano keyboard that marks keys and reports clicks. Marks come in order (the notes of a mode,
// a chord, a search hit), each on the key of its MIDI number with its own label: labels of white
// keys go under the keyboard, those of black keys over it. Two marks may share a key. A click, or
// Space / Return on the key the arrows moved to, reports that key's MIDI number. Each key is an
// accessible button named after its marks (or its pitch) that a screen reader can press.
#pragma once

#include <QString>
#include <QWidget>
#include <vector>

#include "notation/notation.h"

namespace armilo::ui {

// The note a key is named after when no mark is on it: its natural, or the sharp on the key below
// for a black key (do, do♯, ré, …).
SpelledNote KeyNote(int midi);

class PianoKeyboard : public QWidget {
    Q_OBJECT

  public:
    struct Mark {
        int midi = 60;
        QString label;   // drawn beside the key: « si♯ »
        QString spoken;  // what a screen reader says for it: « si dièse »; the label when empty
    };

    explicit PianoKeyboard(QWidget* parent = nullptr);
    ~PianoKeyboard() override;

    // Shows the keys from `lowest` to `highest`, widened to whole octaves (C to B), in 0..127.
    void setRange(int lowest, int highest);
    // Replaces the marks; the range widens to hold every one of them.
    void setMarks(std::vector<Mark> marks);
    // The mark drawn as being heard, -1 for none.
    void setHighlighted(int markIndex);

    int lowest() const { return lowest_; }
    int highest() const { return highest_; }
    const std::vector<Mark>& marks() const { return marks_; }
    int highlighted() const { return highlighted_; }
    // The key the arrows move, the one Space presses.
    int currentKey() const { return current_; }
    void setCurrentKey(int midi);

    // Where a key is drawn, in this widget's coordinates; empty outside the range. A white key's
    // rectangle is all of it, the black keys over it included.
    QRectF keyRect(int midi) const;
    // The key under a point, black keys first; -1 outside every key.
    int keyAt(QPointF point) const;
    // The accessible name of a key: its marks' spoken names, or its pitch (« do dièse 4 »).
    QString keyName(int midi) const;
    // « touche blanche », then the marks' places in the order: « marquée : note 2 sur 8 ».
    QString keyDescription(int midi) const;
    // Reports a click on `midi` as the mouse does.
    void pressKey(int midi);

    static bool IsBlackKey(int midi);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

  signals:
    void keyClicked(int midi);

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

  private:
    int whiteKeyCount() const;
    double whiteWidth() const;
    double labelHeight() const;
    QRectF keysArea() const;
    std::vector<int> marksOn(int midi) const;
    void rangeChanged();

    int lowest_ = 60;
    int highest_ = 71;
    int current_ = 60;
    int highlighted_ = -1;
    std::vector<Mark> marks_;
};

}  // namespace armilo::ui
