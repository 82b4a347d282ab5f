// Keys the stored form has no control for: F1 the legend, Ctrl+F1 the About box, and
// Ctrl+PageDown / Ctrl+PageUp to the next or previous tab sheet from anywhere in the window.
#pragma once

class QTabWidget;
class QWidget;

void AddHelpKeys(QWidget* window);
void AddSheetKeys(QTabWidget* pages);
