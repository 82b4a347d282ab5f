// The window's controls as the core sees them: nine radio groups, the seven summary boxes and
// the buttons, driving the calculator state it is given. The window's handlers call it; the
// CLI, the tests, the benchmarks and the fuzz targets click through it as a user would.
#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "commands/mode_table.h"
#include "selection/calculator_state.h"

namespace armilo {

class ClickSession {
  public:
    // Called for each box the summary writes, after the session's own copy took the text; box 0
    // is the tonice box .. box 6 the sensive box.
    using BoxWriter = std::function<void(int box, const std::string& text)>;

    // `state` must outlive the session.
    explicit ClickSession(CalculatorState& state, BoxWriter writeBox = {});
    // Two sessions on one state would each keep their own groups: a copy is never what is meant.
    ClickSession(const ClickSession&) = delete;
    ClickSession& operator=(const ClickSession&) = delete;

    // A click on an item of a radio group. As in the window, the handler runs only when the
    // group's chosen index changes (FamilyClickHasHandler says which family groups have one).
    void clickTonic(int item);
    void clickMode(int item);
    void clickFamily(int family, int item);
    void clickCancel(int family);

    // The handlers themselves, for a group that keeps its own chosen index (the window's): that
    // index is the one given, the session's group takes it, and the core records the click. A
    // family handler runs whether or not its group is bound to it.
    void tonicHandler(int chosen);
    void modeHandler(int chosen);
    void familyHandler(int family, int chosen);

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

  private:
    struct RadioGroup {
        std::vector<std::string> captions;
        int itemIndex = -1;
        // True when a pick of `item` changes the chosen index, i.e. when a click event is raised.
        bool changesTo(int item) const;
    };

    CalculatorState& state_;
    BoxWriter writeBox_;
    RadioGroup tonic_;
    RadioGroup mode_;
    std::array<RadioGroup, kFamilyCount> families_;
    Texts7 boxes_;
};

}  // namespace armilo
