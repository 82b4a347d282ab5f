// « Accords de ce mode »: from the report list's context menu, on a mode's row or its formula
// row, a window of its own listing the triad and the seventh chord on each of the mode's seven
// degrees, with their notes and names. A click on a chord (or Return on it) plays it, together
// then one note after the other; Ctrl+C copies the list as TSV and HTML. The window is made on
// the first use; until then the controller is one connection to the list's menu.
#pragma once

#include <QObject>
#include <QWidget>
#include <array>
#include <vector>

#include "commands/mode_table.h"
#include "notation/chords.h"
#include "sound/pitch.h"

class QLabel;
class QTableWidget;

namespace armilo::ui {

class ContextMenus;
class ReportList;
class SoundControl;

class ChordsWindow : public QWidget {
    Q_OBJECT

  public:
    ChordsWindow(QWidget* window, SoundControl* sound);

    // Lists the chords of `mode`; `heading` says which mode it is.
    void showMode(const SpelledMode& mode, const QString& heading);

    QTableWidget* table() const { return table_; }
    QString heading() const;
    // What a click on cell (row, column) plays: the triad from the degree to the triad's name,
    // the seventh chord on its three columns; nothing where a chord has no pitch.
    std::vector<sound::TimedNote> sequenceAt(int row, int column) const;
    void playAt(int row, int column);
    // The seven rows under the captions, as TSV and as an HTML table, on the clipboard.
    void copyList();

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    SoundControl* sound_;
    QLabel* heading_;
    QTableWidget* table_;
    std::array<DegreeChords, 7> chords_{};
};

// Puts « Accords de ce mode » in the report list's menu and opens the window.
class ChordsControl : public QObject {
    Q_OBJECT

  public:
    ChordsControl(QWidget* window, ReportList* list, ContextMenus* menus);
    void setSound(SoundControl* sound) { sound_ = sound; }

    // Opens (making it the first time) the window on the mode of report row `row`.
    void openForRow(int row);
    ChordsWindow* chordsWindow() const { return chordsWindow_; }

  private:
    QWidget* window_;
    ReportList* list_;
    SoundControl* sound_ = nullptr;
    ChordsWindow* chordsWindow_ = nullptr;  // made on first use, owned by the main window
};

}  // namespace armilo::ui
