#include "window_fixture.h"

#include <QtTest>

namespace armilo::ui_test {

bool WindowFixture::openWindow(Until until) {
    state_ = std::make_unique<CalculatorState>();
    window_ = std::make_unique<TGammes>(*state_);
    window_->show();
    return until == Until::Active ? QTest::qWaitForWindowActive(window_.get())
                                  : QTest::qWaitForWindowExposed(window_.get());
}

void WindowFixture::closeWindow() {
    window_.reset();
    state_.reset();
}

}  // namespace armilo::ui_test
