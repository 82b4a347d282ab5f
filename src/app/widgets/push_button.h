// A push button as a desktop form has it: Return and keypad Enter press it as Space does (Qt's
// own button only does so inside a dialog).
#pragma once

#include <QPushButton>

namespace armilo::ui {

class PushButton : public QPushButton {
    Q_OBJECT

  public:
    using QPushButton::QPushButton;

  protected:
    void keyPressEvent(QKeyEvent* event) override;
};

}  // namespace armilo::ui
