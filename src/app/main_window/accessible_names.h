// Names and descriptions for a screen reader, on controls whose visible text does not say what
// they are (seven identical « 5: diatonie » buttons, seven summary boxes that start with their
// family's name), without changing any visible text.
#pragma once

class QWidget;

// `window` is the main window with its controls built; controls are found by their names.
void NameControlsForScreenReaders(QWidget* window);
