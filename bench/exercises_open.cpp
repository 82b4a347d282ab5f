// « Exercices… » opening against « Accords de ce mode » opening, both made on first use, in one
// fresh process: each window built, shown and painted before the clock stops. The order is the
// argument ("chords" or "exercises" first), so that whichever comes first pays the toolkit's
// first-use costs half the time. Prints "chords_us exercises_us"; bench/exercises runs it in many
// processes.
#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <cstdio>
#include <cstring>
#include <memory>

#include "chords/chords_window.h"
#include "commands/click_session.h"
#include "exercises/exercises_window.h"
#include "open_timing.h"

using armilo::bench::Microseconds;
using armilo::bench::Painted;

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    const bool exercisesFirst = argc > 1 && std::strcmp(argv[1], "exercises") == 0;
    // The toolkit's first-use costs (style, fonts, the platform) go to a widget nobody times.
    QWidget warm;
    armilo::bench::WarmUp(warm);

    armilo::CalculatorState state;
    armilo::ClickSession session(state);
    session.clickTonic(1);
    session.clickFamily(1, 0);
    session.pressShow();
    const std::vector<armilo::SpelledMode> modes = session.pressModes(1);
    if (modes.empty()) return 1;

    std::unique_ptr<armilo::ui::ChordsWindow> chords;
    std::unique_ptr<armilo::ui::ExercisesWindow> exercises;
    const auto openChords = [&] {
        return Microseconds([&] {
            chords = std::make_unique<armilo::ui::ChordsWindow>(nullptr, nullptr);
            chords->showMode(modes.front(), QStringLiteral("Mode I de tonale 02 -2.."));
            Painted(*chords);
        });
    };
    const auto openExercises = [&] {
        return Microseconds([&] {
            exercises = std::make_unique<armilo::ui::ExercisesWindow>(nullptr, nullptr);
            Painted(*exercises);
        });
    };
    double chordsUs = 0;
    double exercisesUs = 0;
    if (exercisesFirst) {
        exercisesUs = openExercises();
        chordsUs = openChords();
    } else {
        chordsUs = openChords();
        exercisesUs = openExercises();
    }
    std::printf("%.1f %.1f\n", chordsUs, exercisesUs);
    return 0;
}
