// Figures for hearing a mode from the real window (offscreen, playing through whatever sound
// server PULSE_SERVER names): each prints one number, in milliseconds, on stdout.
//
//   sound_bench first      a fresh process's first « Écouter ce mode », from the click on the
//                          entry to the first note-on reaching FluidSynth, SoundFont load included
//   sound_bench again N    the median of N later clicks, once the synthesiser is loaded
//   sound_bench menu N     reference: the median of N clicks on a bare Qt menu entry, to its slot
//   sound_bench load       reference: FluidSynth alone, a fresh synthesiser loading the SoundFont
#include <fluidsynth.h>

#include <QApplication>
#include <QContextMenuEvent>
#include <QMenu>
#include <QTimer>
#include <QtTest>
#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstring>
#include <memory>
#include <mutex>
#include <vector>

#include "main_window/gammes_window.h"
#include "report_list/report_list.h"
#include "sound/sound_control.h"
#include "sound/synth/player.h"

namespace {

using Clock = std::chrono::steady_clock;

double Ms(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

// Clicks the entry `text` of the menu that `widget` opens at `at`; returns when the click was
// made, with `clicked` the moment just before it.
void ClickMenuEntry(QWidget* widget, const QPoint& at, const QString& text,
                    Clock::time_point& clicked) {
    bool done = false;
    QTimer::singleShot(0, widget, [&] {
        done = true;
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (menu == nullptr) qFatal("no context menu");
        for (QAction* action : menu->actions()) {
            if (action->text() != text) continue;
            const QPoint centre = menu->actionGeometry(action).center();
            QTest::mouseMove(menu, centre);
            clicked = Clock::now();
            QTest::mouseClick(menu, Qt::LeftButton, {}, centre);
            return;
        }
        qFatal("no entry %s", qPrintable(text));
    });
    QContextMenuEvent event(QContextMenuEvent::Mouse, at, widget->mapToGlobal(at));
    QApplication::sendEvent(widget, &event);
    // A menu that pops up without a loop of its own is clicked from this one.
    while (!done) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
}

struct Window {
    armilo::CalculatorState state;
    TGammes window{state};
    armilo::ui::SoundControl* sound = window.findChild<armilo::ui::SoundControl*>("sound");
    armilo::ui::ReportList* list = window.findChild<armilo::ui::ReportList*>("ListView1");
    std::mutex mutex;
    std::condition_variable startedOne;
    Clock::time_point started;
    bool hasStarted = false;
    std::string error;

    Window() {
        window.show();
        if (!QTest::qWaitForWindowExposed(&window)) qFatal("window not exposed");
        window.BafficheClick();
        window.Bdiaton1Click();
        sound->setStartedHook([this] {
            const std::lock_guard lock(mutex);
            started = Clock::now();
            hasStarted = true;
            startedOne.notify_all();
        });
    }

    // One click on « Écouter ce mode » on the first mode's row, to its first note-on.
    double listen() {
        {
            const std::lock_guard lock(mutex);
            hasStarted = false;
        }
        Clock::time_point clicked;
        ClickMenuEntry(list->viewport(), list->rowRect(0).center(),
                       QStringLiteral("Écouter ce mode"), clicked);
        std::unique_lock lock(mutex);
        if (!startedOne.wait_for(lock, std::chrono::seconds(10), [this] { return hasStarted; }))
            qFatal("nothing started: no SoundFont or no audio output?");
        return Ms(started - clicked);
    }
};

int Count(int argc, char** argv) { return argc > 2 ? std::max(1, std::atoi(argv[2])) : 21; }

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: sound_bench first | again N | menu N | load\n");
        return 2;
    }
    const std::string what = argv[1];
    if (what == "load") {
        const auto soundfont = armilo::sound::FindSoundFont();
        if (soundfont.error) qFatal("no SoundFont at %s", soundfont.path.c_str());
        fluid_set_log_function(FLUID_WARN, nullptr, nullptr);
        const auto start = Clock::now();
        fluid_settings_t* settings = new_fluid_settings();
        fluid_synth_t* synth = new_fluid_synth(settings);
        if (fluid_synth_sfload(synth, soundfont.path.c_str(), 1) == FLUID_FAILED) qFatal("sfload");
        std::printf("%.3f\n", Ms(Clock::now() - start));
        delete_fluid_synth(synth);
        delete_fluid_settings(settings);
        return 0;
    }
    QApplication app(argc, argv);
    if (what == "menu") {
        QWidget host;
        host.resize(200, 100);
        host.show();
        Clock::time_point reached;
        host.setContextMenuPolicy(Qt::CustomContextMenu);
        QObject::connect(&host, &QWidget::customContextMenuRequested, &host, [&](const QPoint& at) {
            QMenu menu;
            menu.addAction(QStringLiteral("Écouter ce mode"), &host,
                           [&] { reached = Clock::now(); });
            menu.exec(host.mapToGlobal(at));
        });
        std::vector<double> times;
        for (int i = 0; i < Count(argc, argv); ++i) {
            Clock::time_point clicked;
            ClickMenuEntry(&host, {10, 10}, QStringLiteral("Écouter ce mode"), clicked);
            times.push_back(Ms(reached - clicked));
        }
        std::printf("%.3f\n", Median(times));
        return 0;
    }
    Window window;
    const double first = window.listen();
    if (what == "first") {
        std::printf("%.3f\n", first);
    } else {
        std::vector<double> times;
        for (int i = 0; i < Count(argc, argv); ++i) {
            times.push_back(window.listen());
            QTest::qWait(30);  // a few notes sound before the next click cuts them
        }
        std::printf("%.3f\n", Median(times));
    }
    window.sound->stop();
    return 0;
}
