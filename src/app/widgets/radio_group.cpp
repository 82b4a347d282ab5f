#include "widgets/radio_group.h"

#include <QButtonGroup>
#include <QEvent>
#include <QPainter>
#include <QRadioButton>
#include <algorithm>

namespace armilo::ui {

RadioGroup::RadioGroup(const QString& caption, const QStringList& items, int columns,
                       QWidget* parent)
    : QGroupBox(caption, parent),
      items_(items),
      columns_(std::max(columns, 1)),
      buttons_(new QButtonGroup(this)) {
    buttons_->setExclusive(true);
    for (int i = 0; i < items_.size(); ++i) {
        auto* button = new QRadioButton(items_[i], this);
        buttons_->addButton(button, i);
        itemButtons_.push_back(button);
    }
    // idClicked also fires for the item already chosen and for keyboard moves; itemPicked
    // keeps only the changes.
    connect(buttons_, &QButtonGroup::idClicked, this, &RadioGroup::itemPicked);
    arrangeItems();
}

int RadioGroup::rows() const {
    const int count = static_cast<int>(items_.size());
    return (count + columns_ - 1) / columns_;
}

QRadioButton* RadioGroup::itemButton(int index) const {
    if (index < 0 || index >= static_cast<int>(itemButtons_.size())) return nullptr;
    return itemButtons_[static_cast<std::size_t>(index)];
}

void RadioGroup::itemPicked(int index) {
    if (index == itemIndex_) return;
    itemIndex_ = index;
    emit clicked();
}

void RadioGroup::resizeEvent(QResizeEvent* event) {
    QGroupBox::resizeEvent(event);
    arrangeItems();
}

void RadioGroup::changeEvent(QEvent* event) {
    QGroupBox::changeEvent(event);
    if (event->type() == QEvent::FontChange) arrangeItems();
}

// Equal cells below the caption line, items running down each column before the next column
// starts; empty trailing columns simply stay empty. Any height the rows cannot share evenly
// goes half above and half below them.
void RadioGroup::arrangeItems() {
    if (itemButtons_.empty()) return;
    const int captionHeight = fontMetrics().height();
    const int rowCount = rows();
    const int usable = std::max(height() - captionHeight - 5, rowCount);
    const int cellWidth = std::max((width() - 10) / columns_, 1);
    const int cellHeight = usable / rowCount;
    const int top = captionHeight + 1 + (usable % rowCount) / 2;
    for (std::size_t i = 0; i < itemButtons_.size(); ++i) {
        const int column = static_cast<int>(i) / rowCount;
        const int row = static_cast<int>(i) % rowCount;
        itemButtons_[i]->setGeometry(8 + column * cellWidth, top + row * cellHeight, cellWidth,
                                     cellHeight);
    }
}

// The caption sits in the frame's top edge, the line broken behind it, and the whole inside keeps
// the group's own colour: the style's group frame draws its line under the caption, through the
// first item row, and shades the inside.
void RadioGroup::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QFontMetrics metrics = fontMetrics();
    constexpr int kCaptionLeft = 8;
    constexpr int kGap = 2;  // space the line leaves on either side of the caption
    const QRect caption(kCaptionLeft, 0, metrics.horizontalAdvance(title()) + 2 * kGap,
                        metrics.height());
    // The line stops at the caption rather than being painted over, so whatever lies behind the
    // group (its own colour or its sheet's) shows around the caption's letters.
    if (!title().isEmpty()) painter.setClipRegion(QRegion(rect()).subtracted(caption));

    // An etched line: a dark one with a light one inside it, one pixel lower and to the right.
    const QRect frame = rect().adjusted(0, metrics.height() / 2, 0, 0);
    painter.setPen(palette().color(QPalette::Dark));
    painter.drawRect(frame.adjusted(0, 0, -2, -2));
    painter.setPen(palette().color(QPalette::Light));
    painter.drawRect(frame.adjusted(1, 1, -1, -1));

    if (title().isEmpty()) return;
    painter.setClipping(false);
    painter.setPen(
        palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::WindowText));
    painter.drawText(caption, Qt::AlignCenter | Qt::TextSingleLine, title());
}

}  // namespace armilo::ui
