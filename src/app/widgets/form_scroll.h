// A window whose controls keep their stored places whatever its size: where the client area is
// smaller than the layout, scroll bars appear over it and move the controls as one, as a form
// does by default; a control that takes the focus is scrolled into view.
#pragma once

#include <QObject>
#include <QPoint>
#include <QRect>
#include <QSize>

class QScrollBar;
class QWidget;

namespace armilo::ui {

// Where a window of outer rectangle `outer` goes on a screen whose work area is `available`:
// unchanged where it fits; otherwise no larger than the work area and moved inside it.
QRect PlaceInside(const QRect& outer, const QRect& available);

class FormScroller : public QObject {
    Q_OBJECT

  public:
    // Scrolls the direct children of `form`, laid out over `layout` (from 0,0), inside it.
    FormScroller(QWidget* form, QSize layout);

    QScrollBar* horizontalBar() const { return horizontal_; }
    QScrollBar* verticalBar() const { return vertical_; }
    // The client area the bars leave for the controls.
    QRect visibleArea() const;
    // Scrolls as little as it takes to bring `control` (any descendant of the form) into view.
    void ensureVisible(const QWidget* control);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void updateBars();
    void scrollTo(QPoint offset);

    QWidget* form_;
    QSize layout_;
    QScrollBar* horizontal_;
    QScrollBar* vertical_;
    QPoint offset_;  // how far the layout is scrolled: its point shown at the client's 0,0
};

}  // namespace armilo::ui
