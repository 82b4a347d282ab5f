// armilo as shipped, ending its run once the window has painted its first frame.
#include "first_paint_quit.h"
#include "main_window/gammes_window.h"
#include "program/startup.h"

int main(int argc, char* argv[]) {
    return RunArmilo(argc, argv, [](TGammes& window) { QuitOnFirstPaint(window); });
}
