#include "widgets/radio_group.h"

#include <QAccessible>
#include <QApplication>
#include <QButtonGroup>
#include <QEvent>
#include <QPainter>
#include <QPointer>
#include <QRadioButton>
#include <algorithm>

namespace armilo::ui {

namespace {

// An assistive tool walks every group's items, shown or not: once one listens, every group has
// its buttons, and so has every group made while it listens. Lives as long as the application,
// which owns it.
class ItemsForAssistiveTools : public QObject, public QAccessible::ActivationObserver {
  public:
    using QObject::QObject;
    ~ItemsForAssistiveTools() override { QAccessible::removeActivationObserver(this); }

    // What the last activation change said (the platform may not tell isActive() of it).
    static inline bool listening = false;

    void accessibilityActiveChanged(bool active) override {
        listening = active;
        if (!active) return;
        for (QWidget* widget : QApplication::allWidgets())
            if (auto* group = qobject_cast<RadioGroup*>(widget)) group->makeItems();
    }
};

void WatchForAssistiveTools() {
    static QPointer<ItemsForAssistiveTools> observer;
    if (observer != nullptr || QCoreApplication::instance() == nullptr) return;
    observer = new ItemsForAssistiveTools(QCoreApplication::instance());
    QAccessible::installActivationObserver(observer);
}

}  // namespace

RadioGroup::RadioGroup(const QString& caption, const QStringList& items, int columns,
                       QWidget* parent)
    : QGroupBox(caption, parent), items_(items), columns_(std::max(columns, 1)) {
    WatchForAssistiveTools();
    if (QAccessible::isActive() || ItemsForAssistiveTools::listening) makeItems();
}

int RadioGroup::rows() const {
    const int count = static_cast<int>(items_.size());
    return (count + columns_ - 1) / columns_;
}

QRadioButton* RadioGroup::itemButton(int index) const {
    if (index < 0 || index >= static_cast<int>(items_.size())) return nullptr;
    // Asking for an item is what makes it, so the group reads the same made or not.
    const_cast<RadioGroup*>(this)->makeItems();
    return itemButtons_[static_cast<std::size_t>(index)];
}

void RadioGroup::makeItems() {
    if (buttons_ != nullptr) return;
    buttons_ = new QButtonGroup(this);
    buttons_->setExclusive(true);
    // A group already on screen shows what it adds itself; a hidden one shows them with itself.
    const bool shown = isVisible();
    for (int i = 0; i < items_.size(); ++i) {
        auto* button = new QRadioButton(items_[i], this);
        buttons_->addButton(button, i);
        itemButtons_.push_back(button);
        if (shown) button->show();
    }
    // An item becoming checked is the one road every pick takes: a click, a key, and an
    // assistive tool's « Toggle », which checks the item without any click signal.
    connect(buttons_, &QButtonGroup::idToggled, this, [this](int index, bool checked) {
        if (checked) itemPicked(index);
    });
    placeItemsInFocusChain();
    arrangeItems();
}

// Widgets made after the window's other controls stand last in its focus chain. Tab should
// reach the items where it would had they been made with the group: after the last focusable
// widget before the group. (A group with none before it makes its items with itself.)
void RadioGroup::placeItemsInFocusChain() {
    if (itemButtons_.empty() || isWindow() || nextInFocusChain() == itemButtons_.front()) return;
    QWidget* before = previousInFocusChain();
    while (before != this && before != window() &&
           (before->focusPolicy() == Qt::NoFocus || isAncestorOf(before)))
        before = before->previousInFocusChain();
    if (before == this || before == window()) return;
    for (QRadioButton* button : itemButtons_) {
        QWidget::setTabOrder(before, button);
        before = button;
    }
}

void RadioGroup::showEvent(QShowEvent* event) {
    makeItems();
    QGroupBox::showEvent(event);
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
