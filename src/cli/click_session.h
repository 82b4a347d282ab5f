// The window's controls as the core sees them: nine radio groups, the seven summary boxes and
// the buttons, driving one calculator that lives as long as the session.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "selection/calculator_state.h"
#include "spelling/mode_table.h"

namespace armilo::cli {

class ClickSession {
  public:
    ClickSession();

    // A click on an item of a radio group. As in the window, the handler runs only when the
    // group's chosen index changes, and the sensive group has no handler at all.
    void clickTonic(int item);
    void clickMode(int item);
    void clickFamily(int family, int item);
    void clickCancel(int family);

    // "4: Afficher les gammes": the boxes take the summary's writes.
    void pressShow();
    // A family's "5: diatonie": the rows it appends. May throw ConversionError.
    std::vector<ReportRow> pressTable(int family);

    const Texts7& boxes() const { return boxes_; }
    const CalculatorState& state() const { return state_; }
    int chosenIndex(int family) const;

  private:
    struct RadioGroup {
        std::vector<std::string> captions;
        int itemIndex = -1;
        // True when the pick changed the chosen index, i.e. when a click event is raised.
        bool pick(int item);
    };

    CalculatorState state_;
    RadioGroup tonic_;
    RadioGroup mode_;
    std::array<RadioGroup, kFamilyCount> families_;
    Texts7 boxes_;
};

}  // namespace armilo::cli
