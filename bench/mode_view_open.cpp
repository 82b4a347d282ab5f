// « Voir ce mode » opening, in one fresh process: a bare dialog (a label and a button) shown and
// painted, the reference; then the view's first open, which loads the music font and builds its
// glyphs; then a later open of another mode in the same window; then the switch from the keyboard
// to the fretboard (a guitar, twelve frets), a later open with the fretboard shown, and the switch
// back to the keyboard, then both switches again. Each painted before the clock stops. Prints
// "dialog_us first_us later_us to_neck_us neck_later_us to_keys_us to_neck_again_us
// to_keys_again_us"; bench/mode_view runs it in many processes.
#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <cstdio>

#include "commands/click_session.h"
#include "mode_view/instrument_choice.h"
#include "mode_view/mode_view.h"
#include "mode_view/mode_view_control.h"
#include "open_timing.h"

using armilo::bench::Microseconds;
using armilo::bench::Painted;

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    // The toolkit's first-use costs (style, fonts, the platform, a label's and a button's first
    // drawing) go to a widget nobody times, so the dialog and the view start alike.
    QWidget warm;
    armilo::bench::WarmUp(warm);

    armilo::CalculatorState state;
    armilo::ClickSession session(state);
    session.clickTonic(1);
    session.clickFamily(1, 0);
    session.pressShow();
    const std::vector<armilo::SpelledMode> modes = session.pressModes(1);
    if (modes.size() != 7) return 1;

    QDialog dialog;
    const double dialogUs = Microseconds([&] {
        auto* layout = new QVBoxLayout(&dialog);
        layout->addWidget(new QLabel(QStringLiteral("Tonale n° 02, mode III sur ré"), &dialog));
        layout->addWidget(new QPushButton(QStringLiteral("Fermer"), &dialog));
        dialog.resize(940, 540);
        Painted(dialog);
    });

    std::unique_ptr<armilo::ui::ModeView> view;
    const double firstUs = Microseconds([&] {
        view = std::make_unique<armilo::ui::ModeView>(nullptr, nullptr);
        view->showSubject({QStringLiteral("Tonale n° 02"), modes, 2});
        Painted(*view);
    });
    const double laterUs = Microseconds([&] {
        view->showSubject({QStringLiteral("Tonale n° 02"), modes, 5});
        Painted(*view);
    });
    const double toNeckUs = Microseconds([&] {
        view->instrument()->setFretboard(true);
        Painted(*view);
    });
    const double neckLaterUs = Microseconds([&] {
        view->showSubject({QStringLiteral("Tonale n° 02"), modes, 3});
        Painted(*view);
    });
    // Back on the keyboard, so the next process starts there too.
    const double toKeysUs = Microseconds([&] {
        view->instrument()->setFretboard(false);
        Painted(*view);
    });
    // Once each has been shown: the switches without their first-use costs.
    const double toNeckAgainUs = Microseconds([&] {
        view->instrument()->setFretboard(true);
        Painted(*view);
    });
    const double toKeysAgainUs = Microseconds([&] {
        view->instrument()->setFretboard(false);
        Painted(*view);
    });
    std::printf("%.1f %.1f %.1f %.1f %.1f %.1f %.1f %.1f\n", dialogUs, firstUs, laterUs, toNeckUs,
                neckLaterUs, toKeysUs, toNeckAgainUs, toKeysAgainUs);
    return 0;
}
