#include "widgets/screen_fit.h"

#include <QScreen>
#include <QWidget>

#include "widgets/form_scroll.h"

namespace armilo::ui {

void KeepOnScreen(QWidget* window) {
    const QScreen* screen = window->screen();
    if (screen == nullptr) return;
    QSize frame = window->frameGeometry().size() - window->size();
    if (frame.isEmpty()) frame = QSize(8, 36);
    const QRect outer(window->frameGeometry().topLeft(), window->size() + frame);
    const QRect inside = PlaceInside(outer, screen->availableGeometry());
    if (inside == outer) return;
    window->resize(inside.size() - frame);
    window->move(inside.topLeft());
}

}  // namespace armilo::ui
