#include "selection/catalogue.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <set>

#include "notation/notation.h"

namespace armilo {
namespace {

TEST(Catalogue, HoldsSixtySixScalesNumberedOnceEach) {
    const auto scales = Catalogue();
    ASSERT_EQ(scales.size(), 66u);
    std::set<int> numbers;
    std::set<std::string_view> patterns;
    for (const CatalogueScale& s : scales) {
        SCOPED_TRACE(s.label);
        ASSERT_EQ(s.label.size(), 7u);
        EXPECT_EQ(s.label[2], ' ');
        numbers.insert(std::stoi(std::string(s.label.substr(0, 2))));
        patterns.insert(s.pattern);
    }
    EXPECT_EQ(numbers.size(), 66u);
    EXPECT_EQ(*numbers.begin(), 1);
    EXPECT_EQ(*numbers.rbegin(), 66);
    EXPECT_EQ(patterns.size(), 66u) << "two scales share a step pattern";
}

TEST(Catalogue, PatternsAreSevenStepsMakingAnOctave) {
    int holdingFive = 0;
    for (const CatalogueScale& s : Catalogue()) {
        SCOPED_TRACE(s.label);
        ASSERT_EQ(s.pattern.size(), 7u);
        ASSERT_TRUE(std::all_of(s.pattern.begin(), s.pattern.end(),
                                [](char c) { return c >= '0' && c <= '5'; }));
        EXPECT_EQ(std::accumulate(s.pattern.begin(), s.pattern.end(), 0,
                                  [](int sum, char c) { return sum + (c - '0'); }),
                  5);
        EXPECT_EQ(s.pattern[6], '0');
        holdingFive += s.pattern.find('5') != std::string_view::npos;
    }
    EXPECT_EQ(holdingFive, 1);
    EXPECT_EQ(FindScale("66 o45x")->pattern, "0005000");
    EXPECT_EQ(FindScale("01 .00.")->pattern, MajorPattern);
}

TEST(Catalogue, FamiliesHaveTheirScalesThenTheCancelItem) {
    const std::array<std::size_t, 7> sizes = {1, 3, 11, 4, 24, 23, 0};
    for (int k = 0; k < 7; ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(FamilyScales(k).size(), sizes[static_cast<std::size_t>(k)]);
        const auto items = FamilyItems(k);
        ASSERT_EQ(items.size(), sizes[static_cast<std::size_t>(k)] + 1);
        EXPECT_EQ(items.back(), "annuler");
        EXPECT_EQ(PatternForItem(k, static_cast<int>(items.size()) - 1), "");
        for (const CatalogueScale& s : FamilyScales(k)) EXPECT_EQ(s.family, k);
    }
    EXPECT_TRUE(FamilyItems(7).empty());
    EXPECT_TRUE(FamilyItems(-1).empty());
    EXPECT_EQ(PatternForItem(4, 12), "1103000");
    EXPECT_EQ(PatternForItem(4, 99), "");
    EXPECT_EQ(PatternForItem(4, -1), "");
    EXPECT_EQ(Families()[5].groupName, "RGharmo");
}

TEST(Catalogue, FindsScalesAndFamiliesByNameOrNumber) {
    EXPECT_EQ(FindScale("02 -2..")->pattern, "0201110");
    EXPECT_EQ(FindScale("2")->label, "02 -2..");
    EXPECT_EQ(FindScale("02")->label, "02 -2..");
    EXPECT_EQ(FindScale("63")->label, "63 x26-");
    EXPECT_EQ(ItemIndexOf(*FindScale("36")), 12);
    for (const char* bad : {"", "0", "00", "67", "002", "2x", "annuler", "02 -2."}) {
        EXPECT_EQ(FindScale(bad), nullptr) << bad;
    }
    EXPECT_EQ(FindFamily("tonale"), 1);
    EXPECT_EQ(FindFamily("7"), 6);
    EXPECT_EQ(FindFamily("0"), std::nullopt);
    EXPECT_EQ(FindFamily("Tonale"), std::nullopt);
}

}  // namespace
}  // namespace armilo
