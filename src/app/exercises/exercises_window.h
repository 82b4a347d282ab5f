// « Exercices… »: practice series in a window of their own, made on first use.
//
//   choice of exercise, range and seed ─> DrawSeries ─> one question at a time
//   typed notes / chord name / mode or scale chosen ─> CheckWrittenMode … ─> feedback, the right
//   answer spelled and heard ─> at the end the score, the mistakes, the scores kept (QSettings)
//   « Imprimer la feuille… » ─> Worksheet ─> the picture module's print dialog or PDF
//
// Every text goes through tr(), French being the source.
#pragma once

#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QWidget>
#include <array>
#include <vector>

#include "exercises/answer_check.h"
#include "exercises/exercise.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QSpinBox;
class QStackedWidget;

namespace armilo::ui {

class ContextMenus;
class PianoKeyboard;
class SoundControl;

class ExercisesWindow : public QWidget {
    Q_OBJECT

  public:
    ExercisesWindow(QWidget* owner, SoundControl* sound);

    // The series the controls ask for, and the controls set to one.
    SeriesOptions options() const;
    void setOptions(const SeriesOptions& options);

    // Draws a series from the controls and shows its first question.
    void start();
    const std::vector<Question>& series() const { return series_; }
    int current() const { return current_; }
    bool answered() const { return answered_; }
    int rightCount() const { return right_; }
    // The mistakes of the series so far, one line each.
    QStringList mistakes() const { return mistakeLines_; }
    // The last scores kept between runs, latest first.
    QStringList history() const;
    QString feedback() const;

    // Checks the answer as the controls hold it; an unreadable one is said and not counted.
    void submit();
    void next();
    // Plays the question (a mode heard, notes shown) or, once answered, the right answer.
    void listen();

    // The worksheet and its answer key as a PDF; empty, with the reason, when the print support
    // cannot be loaded.
    QByteArray worksheetPdf(QString* error = nullptr) const;
    void printWorksheet();

  private:
    void kindChanged();
    void showQuestion();
    void finish();
    void record(const Verdict& verdict);
    void fillScaleChoices(QComboBox* box, int family);

    SoundControl* sound_;
    QComboBox* kind_;
    QSpinBox* count_;
    QLineEdit* seed_;
    QComboBox* signs_;
    std::array<QCheckBox*, kFamilyCount> families_{};
    std::array<QCheckBox*, 7> tonics_{};
    QComboBox* among_;
    QComboBox* prelude_;
    QPushButton* start_;
    QPushButton* print_;

    QLabel* progress_;
    QLabel* question_;
    QPushButton* listen_;
    QStackedWidget* answers_;
    QLineEdit* answerLine_;
    PianoKeyboard* keyboard_;
    QComboBox* heardScale_;
    QComboBox* heardMode_;
    QComboBox* foundScale_;
    QComboBox* foundMode_;
    QComboBox* foundTonic_;
    QPushButton* check_;
    QPushButton* next_;
    QLabel* feedback_;
    QLabel* score_;
    QListWidget* mistakes_;
    QListWidget* history_;

    SeriesOptions drawn_;  // what the series on show was drawn from
    std::vector<Question> series_;
    int current_ = -1;
    bool answered_ = false;
    int right_ = 0;
    QStringList mistakeLines_;
};

// Ctrl+E on the main window and « Exercices… » in the summary boxes' and the list's menus.
class ExercisesControl : public QObject {
    Q_OBJECT

  public:
    ExercisesControl(QWidget* window, SoundControl* sound, ContextMenus* menus);

    // Makes the window on first use and shows it in front.
    ExercisesWindow* open();
    ExercisesWindow* exercisesWindow() const { return window_; }

  private:
    QWidget* owner_;
    SoundControl* sound_;
    QPointer<ExercisesWindow> window_;
};

}  // namespace armilo::ui
