#include "startup.h"

#include <QApplication>

#include "french_translations.h"
#include "gammes_window.h"
#include "selection/calculator_state.h"

// The calculator state is made first and released last, after the window and the toolkit.
int RunArmilo(int argc, char** argv, BeforeShow beforeShow) {
    armilo::CalculatorState state;
    QApplication app(argc, argv);
    InstallFrenchTranslations(app);  // without them the toolkit's texts stay in English
    TGammes Gammes(state);
    if (beforeShow != nullptr) beforeShow(Gammes);
    Gammes.show();
    QApplication::exec();
    return 0;  // closing the window is the only way out, and it is a normal end
}
