// A single-line edit box that the program only ever fills with a whole new text. The user may
// still type into it.
#pragma once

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
};

}  // namespace armilo::ui
