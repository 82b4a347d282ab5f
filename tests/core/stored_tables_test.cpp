// The catalogue and the summary boxes against tables copied from the stored program, row by
// row, so that any one wrong digit, letter, blank or order shows up by name.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "catalogue_rows.h"
#include "commands/click_session.h"
#include "commands/summary.h"
#include "selection/catalogue.h"
#include "selection/selection.h"

namespace armilo {
namespace {

using testing::CatalogueRow;
using testing::kCatalogueRows;

TEST(StoredCatalogue, GroupsOfferEveryItemInOrder) {
    std::array<std::size_t, kFamilyCount> items{};
    for (const CatalogueRow& row : kCatalogueRows) {
        SCOPED_TRACE(std::string(row.familyName) + " item " + std::to_string(row.item));
        ++items[static_cast<std::size_t>(row.family)];
        EXPECT_EQ(Families()[static_cast<std::size_t>(row.family)].name, row.familyName);
        const std::vector<std::string> offered = FamilyItems(row.family);
        ASSERT_LT(static_cast<std::size_t>(row.item), offered.size());
        EXPECT_EQ(offered[static_cast<std::size_t>(row.item)], row.label);
        EXPECT_EQ(PatternForItem(row.family, row.item), row.pattern);
    }
    for (int f = 0; f < kFamilyCount; ++f) {
        EXPECT_EQ(FamilyItems(f).size(), items[static_cast<std::size_t>(f)]) << "family " << f;
    }

    // The catalogue holds the scale rows in the same order; --scale finds each by label and
    // by number.
    std::vector<const CatalogueRow*> scales;
    for (const CatalogueRow& row : kCatalogueRows) {
        if (row.label != kCancelCaption) scales.push_back(&row);
    }
    ASSERT_EQ(Catalogue().size(), scales.size());
    for (std::size_t i = 0; i < scales.size(); ++i) {
        const CatalogueScale& scale = Catalogue()[i];
        EXPECT_EQ(scale.family, scales[i]->family) << scales[i]->label;
        EXPECT_EQ(scale.label, scales[i]->label);
        EXPECT_EQ(scale.pattern, scales[i]->pattern) << scales[i]->label;
        EXPECT_EQ(FindScale(scales[i]->label), &scale);
        EXPECT_EQ(FindScale(scales[i]->label.substr(0, 2)), &scale);
        EXPECT_EQ(ItemIndexOf(scale), scales[i]->item) << scales[i]->label;
    }
}

TEST(StoredCatalogue, AClickRecordsItsRowAndNothingElse) {
    for (const CatalogueRow& row : kCatalogueRows) {
        SCOPED_TRACE(std::string(row.familyName) + " item " + std::to_string(row.item));
        CalculatorState state;
        ClickSession session(state);
        session.clickFamily(row.family, row.item);
        const CalculatorState& s = session.state();
        for (int f = 0; f < kFamilyCount; ++f) {
            const auto k = static_cast<std::size_t>(f);
            // The sensive group is bound to no handler: its click records nothing either.
            if (f == row.family && FamilyClickHasHandler(f)) {
                EXPECT_EQ(s.StepPatterns[k], row.pattern);
                EXPECT_EQ(s.ScaleLabels[k], row.label);
                EXPECT_EQ(s.FamilyMarks[k], f + 1);
            } else {
                EXPECT_EQ(s.StepPatterns[k] + s.ScaleLabels[k], "") << "family " << f;
                EXPECT_EQ(s.FamilyMarks[k], 0) << "family " << f;
            }
        }
    }
}

// Each box's text before any summary, and the prefix a summary puts before the family's line.
struct BoxRow {
    int family;
    std::string_view prefix;
    std::string_view startText;
};

constexpr std::array<BoxRow, 7> kBoxRows = {{
    {0, "Tonice  n° ", "tonices..."},
    {1, "Tonale  n° ", "tonales..."},
    {2, "Mélode  n° ", "mélodes..."},
    {3, "Médiane n° ", "médians..."},
    {4, "Domine  n° ", "domines..."},
    {5, "Harmone n° ", "harmones..."},
    {6, "Sensive n° ", "sensives..."},
}};

// Every box is written once with its prefix alone: its family cancelled, another family's scale
// chosen so that no default applies. The core's own operations are called, as the window's
// handlers would, so that the sensive box, whose group the window leaves unbound, is written
// too.
TEST(StoredSummaryBoxes, EveryBoxStartsWithItsTextAndTakesItsPrefix) {
    const std::vector<std::string> modes(ModeCaptions.begin(), ModeCaptions.end());
    CalculatorState freshState;
    const ClickSession fresh(freshState);
    for (const BoxRow& row : kBoxRows) {
        SCOPED_TRACE(row.prefix);
        EXPECT_EQ(fresh.boxes()[static_cast<std::size_t>(row.family)], row.startText);

        const int other = row.family == 1 ? 0 : 1;
        const BoxRow& otherRow = kBoxRows[static_cast<std::size_t>(other)];
        const std::vector<std::string> cancelled = FamilyItems(row.family);
        const std::vector<std::string> chosen = FamilyItems(other);
        CalculatorState state;
        ChooseScale(state, row.family, static_cast<int>(cancelled.size()) - 1, cancelled);
        ChooseScale(state, other, 0, chosen);
        const std::vector<BoxWrite> writes = RunSummary(state, modes);

        ASSERT_EQ(writes.size(), 2u);
        const BoxWrite& mine = writes[0].box == row.family + 1 ? writes[0] : writes[1];
        const BoxWrite& theirs = writes[0].box == row.family + 1 ? writes[1] : writes[0];
        EXPECT_EQ(mine, (BoxWrite{row.family + 1, std::string(row.prefix)}));
        EXPECT_EQ(theirs.box, other + 1);
        EXPECT_TRUE(theirs.text.starts_with(std::string(otherRow.prefix) + chosen[0] + " ( I )  C"))
            << theirs.text;
    }
}

}  // namespace
}  // namespace armilo
