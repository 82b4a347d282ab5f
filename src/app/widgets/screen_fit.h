// Keeps a window made beside the form inside its screen's work area, title bar and all, as the
// form keeps itself: a window whose contents scroll or wrap can be as small as the screen.
#pragma once

class QWidget;

namespace armilo::ui {

// No larger than the work area and moved inside it, frame included. Before the window manager
// has framed the window, the frame is taken to be a usual title bar and border.
void KeepOnScreen(QWidget* window);

}  // namespace armilo::ui
