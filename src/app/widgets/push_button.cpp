#include "widgets/push_button.h"

#include <QKeyEvent>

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

}  // namespace armilo::ui
