// The window's controls as the core sees them: nine radio groups, the seven summary boxes and
// the buttons, driving one calculator that lives as long as the session. The CLI runs on it,
// and the tests, benchmarks and fuzz targets click through it as the window would.
#pragma once

#include <array>
#include <span>
#include <string>
#include <vector>

#include "selection/calculator_state.h"
#include "spelling/mode_table.h"

namespace armilo {

class ClickSession {
  public:
    ClickSession();

    // A click on an item of a radio group. As in the window, the handler runs only when the
    // group's chosen index changes (FamilyClickHasHandler says which family groups have one).
    void clickTonic(int item);
    void clickMode(int item);
    void clickFamily(int family, int item);
    void clickCancel(int family);

    // "4: Afficher les gammes": the boxes take the summary's writes.
    void pressShow();
    // A family's "5: diatonie": the rows it appends. May throw ConversionError.
    std::vector<ReportRow> pressTable(int family);
    // The same click, as the seven modes its rows show (ModeRows gives the rows).
    std::vector<SpelledMode> pressModes(int family);

    // Box 0 is the tonice box .. box 6 the sensive box.
    const Texts7& boxes() const { return boxes_; }
    const CalculatorState& state() const { return state_; }
    int chosenIndex(int family) const;
    bool summaryHasRun() const { return summaryHasRun_; }

    // What the groups offer, as given to their handlers.
    std::span<const std::string> tonicItems() const { return tonic_.captions; }
    std::span<const std::string> modeItems() const { return mode_.captions; }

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
    bool summaryHasRun_ = false;
};

}  // namespace armilo
