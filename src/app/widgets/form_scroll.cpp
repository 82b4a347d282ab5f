#include "widgets/form_scroll.h"

#include <QApplication>
#include <QEvent>
#include <QScrollBar>
#include <QStyle>
#include <QWidget>
#include <algorithm>

namespace armilo::ui {

QRect PlaceInside(const QRect& outer, const QRect& available) {
    if (available.isEmpty() || available.contains(outer)) return outer;
    const QSize size = outer.size().boundedTo(available.size());
    const int left =
        std::clamp(outer.left(), available.left(), available.right() + 1 - size.width());
    const int top =
        std::clamp(outer.top(), available.top(), available.bottom() + 1 - size.height());
    return {QPoint(left, top), size};
}

FormScroller::FormScroller(QWidget* form, QSize layout)
    : QObject(form),
      form_(form),
      layout_(layout),
      horizontal_(new QScrollBar(Qt::Horizontal, form)),
      vertical_(new QScrollBar(Qt::Vertical, form)) {
    for (QScrollBar* bar : {horizontal_, vertical_}) {
        bar->setObjectName(bar == horizontal_ ? QStringLiteral("formHorizontalBar")
                                              : QStringLiteral("formVerticalBar"));
        bar->setFocusPolicy(Qt::NoFocus);  // the window's, not a control of the form
        bar->hide();
        connect(bar, &QScrollBar::valueChanged, this, [this] {
            scrollTo({horizontal_->value(), vertical_->value()});
        });
    }
    form_->installEventFilter(this);
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
        if (now != nullptr && form_->isAncestorOf(now)) ensureVisible(now);
    });
    updateBars();
}

QRect FormScroller::visibleArea() const {
    QRect area = form_->rect();
    if (vertical_->isVisibleTo(form_)) area.setRight(vertical_->x() - 1);
    if (horizontal_->isVisibleTo(form_)) area.setBottom(horizontal_->y() - 1);
    return area;
}

void FormScroller::ensureVisible(const QWidget* control) {
    if (control == horizontal_ || control == vertical_) return;
    // In layout coordinates, where the bars' values live.
    const QRect place(control->mapTo(form_, QPoint(0, 0)) + offset_, control->size());
    const QRect area = visibleArea().translated(offset_);
    QPoint to = offset_;
    if (place.right() > area.right()) to.rx() += place.right() - area.right();
    if (place.left() < to.x()) to.setX(place.left());
    if (place.bottom() > area.bottom()) to.ry() += place.bottom() - area.bottom();
    if (place.top() < to.y()) to.setY(place.top());
    horizontal_->setValue(to.x());
    vertical_->setValue(to.y());
}

bool FormScroller::eventFilter(QObject* watched, QEvent* event) {
    if (watched == form_ &&
        (event->type() == QEvent::Resize || event->type() == QEvent::StyleChange))
        updateBars();
    return QObject::eventFilter(watched, event);
}

void FormScroller::updateBars() {
    const int thickness = form_->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, form_);
    const QSize client = form_->size();
    // A bar in one direction takes room from the other: decide both together.
    bool needH = client.width() < layout_.width();
    bool needV = client.height() < layout_.height();
    if (needH && !needV) needV = client.height() - thickness < layout_.height();
    if (needV && !needH) needH = client.width() - thickness < layout_.width();
    const int width = client.width() - (needV ? thickness : 0);
    const int height = client.height() - (needH ? thickness : 0);

    horizontal_->setRange(0, needH ? layout_.width() - width : 0);
    horizontal_->setPageStep(std::max(1, width));
    horizontal_->setSingleStep(16);
    vertical_->setRange(0, needV ? layout_.height() - height : 0);
    vertical_->setPageStep(std::max(1, height));
    vertical_->setSingleStep(16);
    // A bar not needed keeps its last place, which lies inside the client area.
    if (needH) horizontal_->setGeometry(0, height, width, thickness);
    if (needV) vertical_->setGeometry(width, 0, thickness, height);
    horizontal_->setVisible(needH);
    vertical_->setVisible(needV);
    horizontal_->raise();
    vertical_->raise();
    // A grown window may show the whole layout again: the ranges clamp the values.
    scrollTo({horizontal_->value(), vertical_->value()});
}

void FormScroller::scrollTo(QPoint offset) {
    const QPoint delta = offset_ - offset;
    if (delta.isNull()) return;
    offset_ = offset;
    // The controls move as one; the bars stay at the edges (QWidget::scroll would move them too).
    for (QWidget* child : form_->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (child != horizontal_ && child != vertical_ && !child->isWindow())
            child->move(child->pos() + delta);
}

}  // namespace armilo::ui
