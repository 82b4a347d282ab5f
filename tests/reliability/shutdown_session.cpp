// A short session of the window, started and ended as the program starts and ends, for memcheck:
// tonic, mode, two scales, a summary, two mode tables, the error box, then the close box.
// Exits 0 when every click showed what it should; the window is closed either way.
#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>
#include <QtTest>
#include <cstdio>

#include "main_window/gammes_window.h"
#include "report_list/report_list.h"
#include "selection/calculator_state.h"
#include "shared/french_translations.h"
#include "widgets/edit_box.h"
#include "widgets/radio_group.h"
#include "window_clicks.h"

using armilo::ui::EditBox;
using armilo::ui::RadioGroup;
using armilo::ui::ReportList;
using armilo::ui_test::AnswerErrorBoxes;
using armilo::ui_test::Find;
using armilo::ui_test::ShowSheet;

namespace {

int failures = 0;

void Expect(bool ok, const char* what) {
    if (ok) return;
    std::fprintf(stderr, "shutdown_session: %s\n", what);
    ++failures;
}

// Each click, then what the event loop does before the next one: layout and painting.
void Pick(TGammes& window, const char* groupName, int item, int sheet = -1) {
    if (sheet >= 0) ShowSheet(Find<QTabWidget>(window, "PCgamma"), sheet);
    armilo::ui_test::Pick(Find<RadioGroup>(window, groupName), item);
    QCoreApplication::processEvents();
}

void Press(TGammes& window, const char* buttonName) {
    armilo::ui_test::Press(Find<QPushButton>(window, buttonName));
    QCoreApplication::processEvents();
}

void Session(TGammes& window) {
    const auto rows = [&] { return Find<ReportList>(window, "ListView1").rowCount(); };
    const auto box = [&](int n) { return Find<EditBox>(window, QString("Edit%1").arg(n)).text(); };

    Pick(window, "RGtonalite", 1);  // D
    Pick(window, "RGmodalite", 2);  // III
    Pick(window, "RGatone", 0, 1);  // 02 -2..
    Pick(window, "RGmelo", 1, 2);   // 08 -23.
    Press(window, "Baffiche");
    Expect(box(2) == QString::fromUtf8("Tonale  n° 02 -2.. ( III )  D-E F G A-B-C"), "Edit2");
    Press(window, "Bdiaton2");
    Press(window, "Bdiaton3");
    Expect(rows() == 30, "two mode tables");

    Pick(window, "RGatone", 3, 1);  // annuler
    const auto errorBoxes = AnswerErrorBoxes([&] { Press(window, "Bdiaton2"); }).size();
    Expect(errorBoxes == 1 && rows() == 30, "one error box, nothing appended");

    window.close();
}

}  // namespace

int main(int argc, char* argv[]) {
    armilo::CalculatorState state;
    QApplication app(argc, argv);
    InstallFrenchTranslations(app);
    TGammes Gammes(state);
    Gammes.show();
    // The clicks start once the loop runs, as a user's would; closing the window ends the loop.
    QTimer::singleShot(0, &Gammes, [&Gammes] { Session(Gammes); });
    QApplication::exec();
    return failures == 0 ? 0 : 1;
}
