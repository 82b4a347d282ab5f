// A window made beside the form is a window to assistive tools (a frame in AT-SPI), as the main
// window is: Qt gives a top-level widget of our own class the role of a plain pane otherwise.
#pragma once

class QWidget;

namespace armilo::ui {

// Call in the window's constructor, before anything asks for its accessible interface.
void ShowAsWindowToAssistiveTools(QWidget* window);

}  // namespace armilo::ui
