#include "widgets/radio_group.h"

#include <QButtonGroup>
#include <QEvent>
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

}  // namespace armilo::ui
