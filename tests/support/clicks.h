// Test helper: the core's click session, clicked by letter, mode number and label instead of
// item index.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "commands/click_session.h"
#include "commands/summary.h"
#include "notation/notation.h"
#include "selection/catalogue.h"
#include "selection/selection.h"

namespace armilo::testing {

inline const std::vector<std::string> kTonicCaptions(TonicCaptions.begin(), TonicCaptions.end());
inline const std::vector<std::string> kModeCaptions(ModeCaptions.begin(), ModeCaptions.end());

// The calculator a Clicks works on, made before the session it is given to.
struct OwnCalculator {
    CalculatorState calculator;
};

struct Clicks : private OwnCalculator, ClickSession {
    Clicks() : ClickSession(calculator) {}
    void tonic(std::string_view letter) { clickTonic(static_cast<int>(LetterOrder.find(letter))); }
    void mode(int number) { clickMode(number - 1); }
    void scale(std::string_view label) {
        const CatalogueScale* s = FindScale(label);
        if (s == nullptr) {
            ADD_FAILURE() << "no scale " << label;
            return;
        }
        clickFamily(s->family, ItemIndexOf(*s));
    }
    void cancel(int family) { clickCancel(family); }
    void show() { pressShow(); }
    std::vector<ReportRow> table(int family) { return pressTable(family); }
    std::vector<SpelledMode> modes(int family) { return pressModes(family); }
};

}  // namespace armilo::testing
