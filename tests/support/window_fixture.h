// The window as each window test opens it before a test function and closes it after: a fresh
// calculator state, the stored window on it, shown. Test classes derive from it after QObject.
#pragma once

#include <memory>

#include "main_window/gammes_window.h"
#include "selection/calculator_state.h"

namespace armilo::ui_test {

class WindowFixture {
  protected:
    enum class Until { Exposed, Active };

    // False when the window did not come up (exposed, or active when asked) in time.
    bool openWindow(Until until = Until::Exposed);
    // The window first: it works on the state.
    void closeWindow();

    std::unique_ptr<CalculatorState> state_;
    std::unique_ptr<TGammes> window_;
};

}  // namespace armilo::ui_test
