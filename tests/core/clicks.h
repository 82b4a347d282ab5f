// Test helper: drives the core as the window's clicks would, with the seven box texts kept.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "selection/calculator_state.h"
#include "selection/catalogue.h"
#include "selection/selection.h"
#include "spelling/mode_table.h"
#include "spelling/notation.h"
#include "spelling/summary.h"

namespace armilo::testing {

inline const std::vector<std::string> kTonicCaptions = {"C", "D", "E", "F", "G", "A", "B"};
inline const std::vector<std::string> kModeCaptions(ModeCaptions.begin(), ModeCaptions.end());

struct Clicks {
    CalculatorState state;
    std::array<std::string, 7> boxes = [] {
        std::array<std::string, 7> texts;
        for (std::size_t i = 0; i < 7; ++i) texts[i] = EditStartTexts[i];
        return texts;
    }();

    void tonic(std::string_view letter) {
        ChooseTonic(state, static_cast<int>(LetterOrder.find(letter)), kTonicCaptions);
    }
    void mode(int number) { ChooseMode(state, number - 1, kModeCaptions); }
    void scale(std::string_view label) {
        const CatalogueScale* s = FindScale(label);
        ChooseScale(state, s->family, ItemIndexOf(*s), FamilyItems(s->family));
    }
    void cancel(int family) {
        const auto items = FamilyItems(family);
        ChooseScale(state, family, static_cast<int>(items.size()) - 1, items);
    }
    void show() {
        for (const BoxWrite& w : RunSummary(state, kModeCaptions)) {
            boxes[static_cast<std::size_t>(w.box - 1)] = w.text;
        }
    }
    std::vector<ReportRow> table(int family) { return ShowModeTable(state, family); }
};

}  // namespace armilo::testing
