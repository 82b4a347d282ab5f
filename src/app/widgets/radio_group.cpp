#include "widgets/radio_group.h"

#include <QButtonGroup>
#include <QEvent>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionGroupBox>
#include <algorithm>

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

void RadioGroup::setBackground(const QColor& colour) {
    QPalette p = palette();
    p.setColor(QPalette::Window, colour);
    setPalette(p);
    setAutoFillBackground(true);
}

void RadioGroup::setTextColour(const QColor& colour) {
    QPalette p = palette();
    p.setColor(QPalette::WindowText, colour);
    p.setColor(QPalette::ButtonText, colour);
    setPalette(p);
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

// Equal cells over the area below the caption, items running down each column before the next
// column starts; empty trailing columns simply stay empty.
void RadioGroup::arrangeItems() {
    if (itemButtons_.empty()) return;
    QStyleOptionGroupBox option;
    initStyleOption(&option);
    const QRect frame = style()->subControlRect(QStyle::CC_GroupBox, &option,
                                                QStyle::SC_GroupBoxContents, this);
    const int top = std::max(frame.top(), fontMetrics().height());
    const QRect area(QPoint(frame.left() + 6, top), QPoint(frame.right() - 2, frame.bottom() - 2));
    const int rowCount = rows();
    const int cellWidth = std::max(area.width() / columns_, 1);
    const int cellHeight = std::max(area.height() / rowCount, 1);
    for (std::size_t i = 0; i < itemButtons_.size(); ++i) {
        const int column = static_cast<int>(i) / rowCount;
        const int row = static_cast<int>(i) % rowCount;
        itemButtons_[i]->setGeometry(area.left() + column * cellWidth,
                                     area.top() + row * cellHeight, cellWidth, cellHeight);
    }
}
