// A single-line edit box that the program only ever fills with a whole new text. The user may
// still type into it.
#pragma once

#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>

namespace armilo::ui {

class EditBox : public QLineEdit {
    Q_OBJECT

  public:
    using QLineEdit::QLineEdit;

    // Replaces the whole text and shows it from its first character, as a fresh box would.
    void replaceText(const QString& text) {
        setText(text);
        setCursorPosition(0);
    }

  protected:
    // Shift+F10 opens the box's menu as the Menu key does, for keyboards without one; the
    // event goes through the filters that add the program's entries.
    void keyPressEvent(QKeyEvent* event) override {
        if (event->key() == Qt::Key_F10 &&
            (event->modifiers() & ~Qt::KeypadModifier) == Qt::ShiftModifier) {
            const QPoint at = cursorRect().center();
            QContextMenuEvent menu(QContextMenuEvent::Keyboard, at, mapToGlobal(at));
            QCoreApplication::sendEvent(this, &menu);
            return;
        }
        QLineEdit::keyPressEvent(event);
    }
};

}  // namespace armilo::ui
