#include "program/startup.h"

#include <QApplication>
#include <cstdio>
#include <memory>
#include <string>

#include "main_window/gammes_window.h"
#include "program/command_line.h"
#include "selection/calculator_state.h"
#include "shared/app_identity.h"
#include "shared/language.h"

void PrepareApplication(QApplication& app) {
    // The catalogues first: every text made from here on is in the chosen language.
    armilo::ui::InstallTranslations(app,
                                    armilo::ui::LanguageOf(armilo::ui::StoredLanguageChoice()));
    SetApplicationIdentity();
}

// The calculator state is made first and released last, after the window and the toolkit.
int RunArmilo(int argc, char** argv, BeforeShow beforeShow) {
    // Answered before the toolkit starts, so they need no display. Written through stdio: the
    // window's start makes no standard stream, nor the locale they need.
    std::string answer;
    if (const auto status = AnswerCommandLine({argv, static_cast<std::size_t>(argc)}, answer)) {
        std::fwrite(answer.data(), 1, answer.size(), stdout);
        return *status;
    }
    armilo::CalculatorState state;
    auto watch = std::make_unique<PlatformStartWatch>();
    QApplication app(argc, argv);
    watch.reset();
    // The toolkit took its own options out of argv; the program has none of its own.
    if (const std::string message =
            LeftoverArgumentsMessage({argv, static_cast<std::size_t>(argc)});
        !message.empty()) {
        std::fwrite(message.data(), 1, message.size(), stderr);
        return 2;
    }
    PrepareApplication(app);
    TGammes Gammes(state);
    if (beforeShow != nullptr) beforeShow(Gammes);
    Gammes.show();
    QApplication::exec();
    return 0;  // closing the window is the only way out, and it is a normal end
}
