// Ends the event loop once a window has painted its first frame. Only the start-up benchmark
// builds use it: the armilo build under measurement and the bare reference window, so both stop
// at exactly the same point. Under callgrind the count so far is written out at that point, so
// the instructions of the first frame leave out the shutdown that follows.
#pragma once

#include <valgrind/callgrind.h>

#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <QWidget>

class FirstPaintQuit : public QObject {
  public:
    using QObject::QObject;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && !seen_) {
            seen_ = true;
            // Queued, so the paint that is starting completes and reaches the screen first.
            QMetaObject::invokeMethod(
                QCoreApplication::instance(),
                [] {
                    CALLGRIND_DUMP_STATS_AT("first frame");  // nothing outside callgrind
                    QCoreApplication::quit();
                },
                Qt::QueuedConnection);
        }
        return QObject::eventFilter(watched, event);
    }

  private:
    bool seen_ = false;
};

// Watches the top-level window; the filter lives as long as the window.
inline void QuitOnFirstPaint(QWidget& window) {
    window.installEventFilter(new FirstPaintQuit(&window));
}
