#include "widgets/push_button.h"

#include <QKeyEvent>
#include <QStyleOptionButton>
#include <QStylePainter>
#include <algorithm>

namespace armilo::ui {

void PushButton::keyPressEvent(QKeyEvent* event) {
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (!enter || event->modifiers() & ~Qt::KeypadModifier) {
        QPushButton::keyPressEvent(event);
        return;
    }
    // Space presses once however long it is held; Enter does the same.
    if (!event->isAutoRepeat()) click();
    event->accept();
}

void PushButton::paintEvent(QPaintEvent*) {
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    const QString caption = option.text;
    option.text.clear();  // the style draws bevel and focus; the caption is ours
    painter.drawControl(QStyle::CE_PushButton, option);

    // The style centres the font's line box, which with an underlined face sits low and, on a
    // button only a little taller than the text, puts the ascenders against the top edge. The
    // ink box, from the tallest glyph to the underline, is what the eye centres.
    const QFontMetricsF metrics(font());
    const QRectF ink = metrics.tightBoundingRect(caption);
    const qreal inkTop = ink.top();
    const qreal inkBottom =
        font().underline() ? std::max(ink.bottom(), metrics.underlinePos() + metrics.lineWidth())
                           : ink.bottom();
    const qreal baseline = (height() - (inkBottom - inkTop)) / 2.0 - inkTop;
    const qreal left = (width() - metrics.horizontalAdvance(caption)) / 2.0;
    const bool sunken = isDown() || isChecked();
    const QPointF shift(
        sunken ? style()->pixelMetric(QStyle::PM_ButtonShiftHorizontal, &option, this) : 0,
        sunken ? style()->pixelMetric(QStyle::PM_ButtonShiftVertical, &option, this) : 0);
    painter.setPen(option.palette.color(isEnabled() ? QPalette::Active : QPalette::Disabled,
                                        QPalette::ButtonText));
    painter.drawText(QPointF(left, baseline) + shift, caption);
}

}  // namespace armilo::ui
