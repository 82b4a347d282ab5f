// A choice to make on the main window's form, as the search hands one over: which items to
// click, each counted from 0 as the groups' ItemIndex is. The window applies it through its own
// controls (TGammes::applyChoice), so a feature that picks a scale needs no widget of the form.
#pragma once

#include <functional>

namespace armilo::ui {

struct FormChoice {
    int tonic = -1;      // RGtonalite's item
    int mode = -1;       // RGmodalite's item
    int family = -1;     // the sheet, and the family whose group gets `scaleItem`
    int scaleItem = -1;  // the item in that family's group
};

// Clicks a choice into the form, then « 4: Afficher les gammes ».
using ApplyFormChoice = std::function<void(const FormChoice&)>;

}  // namespace armilo::ui
