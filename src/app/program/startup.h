// Start-up and shutdown of the window program, shared by `armilo` and the start-up benchmark.
#pragma once

class QApplication;
class TGammes;

// What start-up sets on the toolkit before any window: the language's catalogues (the
// system's language, or the one chosen in the legend window) and the program's identity.
void PrepareApplication(QApplication& app);

// Hook that sees the window once it is built, before it is shown.
using BeforeShow = void (*)(TGammes& window);

// Builds the window, runs the event loop until it is closed and returns the exit status.
int RunArmilo(int argc, char** argv, BeforeShow beforeShow = nullptr);
