// What the window-opening benchmarks share: a clock around one opening, a widget shown and
// painted before the clock stops, and a warm-up that pays the toolkit's first-use costs (style,
// fonts, the platform, a label's and a button's first drawing) on a widget nobody times.
#pragma once

#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <QWidget>

namespace armilo::bench {

template <typename Open>
double Microseconds(Open open) {
    QElapsedTimer timer;
    timer.start();
    open();
    return static_cast<double>(timer.nsecsElapsed()) / 1000.0;
}

inline void Painted(QWidget& widget) {
    widget.show();
    QCoreApplication::processEvents();
    widget.repaint();
}

inline void WarmUp(QWidget& warm) {
    auto* layout = new QVBoxLayout(&warm);
    layout->addWidget(new QLabel(QStringLiteral("Armilo"), &warm));
    layout->addWidget(new QPushButton(QStringLiteral("OK"), &warm));
    warm.resize(200, 100);
    Painted(warm);
}

}  // namespace armilo::bench
