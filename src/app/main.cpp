// Start-up and shutdown: the calculator state is made first and released last, after the window.
#include <QApplication>

#include "french_translations.h"
#include "gammes_window.h"
#include "selection/calculator_state.h"

#ifdef ARMILO_FIRST_FRAME_QUIT
// Benchmark-only build (target armilo_first_frame): ends the run at the first painted frame.
#include "first_paint_quit.h"
#endif

int main(int argc, char* argv[]) {
    armilo::CalculatorState state;  // released last, after the window and the toolkit
    QApplication app(argc, argv);
    InstallFrenchTranslations(app);  // without them the toolkit's texts stay in English
    TGammes Gammes(state);
#ifdef ARMILO_FIRST_FRAME_QUIT
    QuitOnFirstPaint(Gammes);
#endif
    Gammes.show();
    QApplication::exec();
    return 0;  // closing the window is the only way out, and it is a normal end
}
