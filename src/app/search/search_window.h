// « Chercher une gamme… »: which scales, modes and tonics hold the notes typed or clicked.
//
//   typed line / key clicked ─> ParseNoteList ─> FindScales (spelling or sound) ─> results table
//   Return / double click on a result ─> FormChoice ─> TGammes::applyChoice: the form's own
//   controls clicked, tonic, mode, the scale's sheet and item, then « 4: Afficher les gammes »
//
// The main window makes only SearchControl at start-up: a shortcut and two menu hooks. The
// search window is made on first use.
#pragma once

#include <QObject>
#include <QPointer>
#include <QWidget>
#include <vector>

#include "commands/scale_search.h"
#include "notation/notation.h"
#include "shared/form_choice.h"

class QButtonGroup;
class QLabel;
class QLineEdit;
class QTableView;

namespace armilo::ui {

class ContextMenus;
class ReportList;
class PianoKeyboard;
class SearchResults;

class SearchWindow : public QWidget {
    Q_OBJECT

  public:
    // `window` owns this window; `apply` clicks a result into its form.
    SearchWindow(QWidget* window, ApplyFormChoice apply);

    // Replaces the typed notes and searches again.
    void setNotes(const std::vector<SpelledNote>& notes);
    void setBySound(bool bySound);
    // Adds a note's name at the end of the typed line, as a key of the keyboard does.
    void addNote(SpelledNote note);
    // Puts the focus on the typed line with its text selected, ready to be typed over.
    void focusNotes();

    // The results on show, in table order.
    const std::vector<const ScalePlacement*>& results() const;
    // Applies result `row` to the form: its clicks, then « 4: Afficher les gammes ».
    void applyResult(int row);

  protected:
    void changeEvent(QEvent* event) override;

  private:
    void search();
    void applyCurrent();
    // Column widths from every text the columns can hold, so a search never measures rows.
    void sizeColumns();

    ApplyFormChoice apply_;
    QLineEdit* notes_ = nullptr;
    PianoKeyboard* keyboard_ = nullptr;
    QButtonGroup* matchBy_ = nullptr;
    QLabel* status_ = nullptr;
    QTableView* table_ = nullptr;
    SearchResults* model_ = nullptr;
};

// Ctrl+F on the main window, « Chercher une gamme… » in the summary boxes' and the report
// list's context menus.
class SearchControl : public QObject {
    Q_OBJECT

  public:
    SearchControl(QWidget* window, ReportList* list, ContextMenus* menus, ApplyFormChoice apply);

    // Makes the search window on first use, shows it in front and puts the cursor in its line.
    SearchWindow* open();
    // Opens it on these notes: those of the box or the row the menu was opened on.
    SearchWindow* openOn(const std::vector<SpelledNote>& notes);

  private:
    QWidget* window_;
    ReportList* list_;
    ApplyFormChoice apply_;
    QPointer<SearchWindow> search_;
};

}  // namespace armilo::ui
