// The row of « Voir ce mode » that chooses the instrument the mode is shown on: the piano
// keyboard, or a neck with its tuning (a named one or notes typed with their octaves), its fret
// count, what its dots say and which hand plays it. Every choice is remembered (QSettings).
#pragma once

#include <QString>
#include <QWidget>

#include "mode_view/fretboard_picture.h"
#include "notation/fretboard.h"

class QCheckBox;
class QComboBox;
class QSpinBox;

namespace armilo::ui {

class InstrumentChoice : public QWidget {
    Q_OBJECT

  public:
    explicit InstrumentChoice(QWidget* parent = nullptr);

    bool fretboard() const;
    void setFretboard(bool fretboard);
    const Tuning& tuning() const { return tuning_; }
    QString tuningText() const;
    // Reads a tuning's name or notes; false, with the reason shown at the box, when unreadable:
    // the tuning shown stays as it was.
    bool setTuningText(const QString& text);
    // The French reason the last typed tuning was refused; empty when it was read.
    QString tuningProblem() const { return problem_; }
    int frets() const;
    void setFrets(int frets);
    FretLabels labels() const;
    void setLabels(FretLabels labels);
    bool leftHanded() const;
    void setLeftHanded(bool leftHanded);

    // Gives the picture the tuning, frets, labels and hand chosen here.
    void applyTo(FretboardPicture* picture) const;

  signals:
    void changed();

  private:
    void remember();
    void neckShown();

    QComboBox* instrument_;
    QWidget* neck_;  // the neck's own choices, shown with « Manche » only
    QComboBox* tuningBox_;
    QSpinBox* fretsBox_;
    QComboBox* labelsBox_;
    QCheckBox* leftHandedBox_;
    Tuning tuning_;
    QString tuningText_;
    QString problem_;
};

}  // namespace armilo::ui
