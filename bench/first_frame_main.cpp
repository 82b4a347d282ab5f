// armilo as shipped, ending its run once the window has painted its first frame.
#include "first_paint_quit.h"
#include "gammes_window.h"
#include "startup.h"

int main(int argc, char* argv[]) {
    return RunArmilo(argc, argv, [](TGammes& window) { QuitOnFirstPaint(window); });
}
