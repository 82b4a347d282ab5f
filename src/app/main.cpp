// Start-up and shutdown: the calculator state is made first and released last, after the window.
#include <QApplication>

#include "french_translations.h"
#include "gammes_window.h"
#include "selection/calculator_state.h"

int main(int argc, char* argv[]) {
    armilo::CalculatorState state;  // released last, after the window and the toolkit
    QApplication app(argc, argv);
    InstallFrenchTranslations(app);  // without them the toolkit's texts stay in English
    TGammes Gammes(state);
    Gammes.show();
    QApplication::exec();
    return 0;  // closing the window is the only way out, and it is a normal end
}
