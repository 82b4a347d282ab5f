// The two windows beside the stored form: the legend « Aide » (F1), which explains the notation,
// and the About box « À propos d'Armilo » (Ctrl+F1).
#pragma once

#include <QString>

class QWidget;

// The legend's rich text: the resource text with the sign table of the core filled in.
QString LegendText();

// Shows the legend, non-modal, made once and raised on later calls; `window` owns it.
QWidget* ShowLegend(QWidget* window);

// Shows the About box over `window`, window-modal; it deletes itself when closed.
QWidget* ShowAbout(QWidget* window);
