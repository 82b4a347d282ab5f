#include "main_window/window_keys.h"

#include <QShortcut>
#include <QTabWidget>

#include "main_window/help_windows.h"

void AddHelpKeys(QWidget* window) {
    auto* legend = new QShortcut(QKeySequence(Qt::Key_F1), window);
    legend->setObjectName(QStringLiteral("legendKey"));
    QObject::connect(legend, &QShortcut::activated, window, [window] { ShowLegend(window); });
    // Ctrl+F1 rather than Alt+F1, which desktops keep for their own menus.
    auto* about = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_F1), window);
    about->setObjectName(QStringLiteral("aboutKey"));
    QObject::connect(about, &QShortcut::activated, window, [window] { ShowAbout(window); });
}

void AddSheetKeys(QTabWidget* pages) {
    // From any control of the window (the tabs, a sheet, a box, the table), wrapping at either
    // end.
    const auto step = [pages](int by) {
        const int count = pages->count();
        if (count > 0) pages->setCurrentIndex((pages->currentIndex() + by + count) % count);
    };
    auto* next = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_PageDown), pages);
    next->setContext(Qt::WindowShortcut);
    QObject::connect(next, &QShortcut::activated, pages, [step] { step(1); });
    auto* previous = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_PageUp), pages);
    previous->setContext(Qt::WindowShortcut);
    QObject::connect(previous, &QShortcut::activated, pages, [step] { step(-1); });
}
