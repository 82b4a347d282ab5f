// Where « Voir ce mode » opens from: the report list's menu and Return on a mode's row, and
// « Voir la gamme » in a summary box's menu. Made at start-up as a hook only: the view, and the
// music font it loads, are made on the first open.
#pragma once

#include <QObject>
#include <array>

#include "mode_view/mode_view.h"
#include "notation/notation.h"

namespace armilo::ui {

class ContextMenus;
class ReportList;
class SoundControl;

class ModeViewControl : public QObject {
    Q_OBJECT

  public:
    ModeViewControl(QWidget* window, ReportList* list, SoundControl* sound, ContextMenus* menus);

    // What « Voir ce mode » shows for a row: its block's modes at the row's mode; nothing for a
    // row without a spelled mode.
    std::optional<ModeViewSubject> subjectOfRow(int row) const;
    // What « Voir la gamme » shows for a summary box's text and notes.
    static ModeViewSubject SubjectOfSummary(const QString& boxText,
                                            const std::array<SpelledNote, 7>& notes);

    void open(ModeViewSubject subject);
    // The view, or nullptr before the first open.
    ModeView* view() const { return view_; }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    QWidget* window_;
    ReportList* list_;
    SoundControl* sound_;
    ModeView* view_ = nullptr;
};

}  // namespace armilo::ui
