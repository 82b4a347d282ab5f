#include "commands/mode_table.h"

#include <gtest/gtest.h>

#include "clicks.h"

namespace armilo {
namespace {

using testing::Clicks;
using Strings = std::vector<std::string>;

TEST(FormodeTexts, CountsTheDegreesDownFromTheLabel) {
    const std::vector<std::pair<std::string_view, std::array<std::string, 7>>> table = {
        {"01 .00.", {".00.", ".77.", ".66.", ".55.", ".44.", ".33.", ".22."}},
        {"02 -2..", {"-2", "-1", "-7", "-6", "-5", "-4", "-3"}},
        {"43 x3..", {"x3", "x2", "x1", "x7", "x6", "x5", "x4"}},
        {"08 -23.", {"-23.", "-12.", "-71.", "-67.", "-56.", "-45.", "-34."}},
        {"24 -24.", {"-24.", "-13.", "-72.", "-61.", "-57.", "-46.", "-35."}},
        {"33 -34x", {"-34x", "-23x", "-12x", "-71x", "-67x", "-56x", "-45x"}},
        {"10 -25+", {"-25+", "-14+", "-73+", "-62+", "-51+", "-47+", "-36+"}},
        {"99 -9..", {"-9", "-8", "-7", "-6", "-5", "-4", "-3"}},
    };
    for (const auto& [label, texts] : table) EXPECT_EQ(FormodeTexts(label), texts) << label;
}

TEST(FormodeTexts, RefusesADegreeThatIsNoDigit) {
    const std::vector<std::pair<std::string_view, std::string_view>> table = {
        {"annuler", "l"}, {"01 .x0.", "x"}, {"01 .0x.", "x"}, {"", ""}, {"01 .", ""}};
    for (const auto& [label, culprit] : table) {
        try {
            FormodeTexts(label);
            ADD_FAILURE() << label << " was accepted";
        } catch (const ConversionError& e) {
            EXPECT_EQ(e.text(), culprit) << label;
            EXPECT_EQ(e.error().kind, armilo::ErrorKind::NotAWholeNumber) << label;
            EXPECT_EQ(e.error().text, culprit) << label;
        }
    }
}

TEST(ModeTable, FreshStartBlockOfTheDefaultScale) {
    const std::vector<Strings> expected = {
        {"I", ".00.", " C", " D", " E", " F", " G", " A", " B"},
        {"", "", " 1", " 2", " 3", " 4", " 5", " 6", " 7"},
        {"II", ".77.", " D", " E", " F", " G", " A", " B", " C"},
        {"", "", " 1", " 2", "-3", " 4", " 5", " 6", "-7"},
        {"III", ".66.", " E", " F", " G", " A", " B", " C", " D"},
        {"", "", " 1", "-2", "-3", " 4", " 5", "-6", "-7"},
        {"IV", ".55.", " F", " G", " A", " B", " C", " D", " E"},
        {"", "", " 1", " 2", " 3", "+4", " 5", " 6", " 7"},
        {"V", ".44.", " G", " A", " B", " C", " D", " E", " F"},
        {"", "", " 1", " 2", " 3", " 4", " 5", " 6", "-7"},
        {"VI", ".33.", " A", " B", " C", " D", " E", " F", " G"},
        {"", "", " 1", " 2", "-3", " 4", " 5", "-6", "-7"},
        {"VII", ".22.", " B", " C", " D", " E", " F", " G", " A"},
        {"", "", " 1", "-2", "-3", " 4", "-5", "-6", "-7"},
        {""},
    };
    Clicks c;
    c.show();
    EXPECT_EQ(c.table(0), expected);
    EXPECT_EQ(c.state().ChosenMode, 1);
    EXPECT_EQ(c.state().FamilyCursor, 0);
    EXPECT_EQ(c.table(0), expected) << "a second click repeats the block";
}

TEST(ModeTable, StartsAtTheChosenModeAndShowsWhatTheSummaryMade) {
    Clicks c;
    c.tonic("D");
    c.mode(3);
    c.scale("02 -2..");
    c.show();
    auto rows = c.table(1);
    ASSERT_EQ(rows.size(), 15u);
    EXPECT_EQ(rows[0], (Strings{"III", "-7", " D", "-E", " F", " G", " A", "-B", "-C"}));
    EXPECT_EQ(rows[1], (Strings{"", "", " 1", "-2", "-3", " 4", " 5", "-6", "o7"}));
    EXPECT_EQ(rows[12], (Strings{"II", "-1", "-C", " D", "-E", " F", " G", " A", "-B"}));
    EXPECT_EQ(rows[13], (Strings{"", "", " 1", "+2", " 3", "+4", "+5", "+6", " 7"}));
    EXPECT_EQ(c.state().ChosenMode, 3);
    EXPECT_EQ(c.state().CurrentMode, 3);

    EXPECT_TRUE(c.table(0).empty()) << "the summary left tonice without a scale";

    c.mode(1);  // no new summary: names follow the click, cells the summary
    rows = c.table(1);
    EXPECT_EQ(rows[0], (Strings{"I", "-2", " D", "-E", " F", " G", " A", "-B", "-C"}));
    EXPECT_EQ(rows[1], (Strings{"", "", " 1", "-2", "-3", " 4", " 5", "-6", "o7"}));

    c.scale("08 -23.");  // its family held the marker at the summary
    rows = c.table(2);
    ASSERT_EQ(rows.size(), 15u);
    EXPECT_EQ(rows[0], (Strings{"I", "-23.", "", "", "", "", "", "", ""}));
    EXPECT_EQ(rows[3], (Strings(9, "")));
    EXPECT_EQ(rows[4], (Strings{"III", "-71.", "", "", "", "", "", "", ""}));
    EXPECT_EQ(c.state().FamilyCursor, 2);
}

TEST(ModeTable, CancelledScaleRaisesTheConversionErrorBeforeAnyRow) {
    Clicks c;
    c.mode(5);
    c.scale("02 -2..");
    c.show();
    c.cancel(1);
    try {
        c.table(1);
        FAIL() << "no error";
    } catch (const ConversionError& e) {
        EXPECT_EQ(e.error().kind, armilo::ErrorKind::NotAWholeNumber);
        EXPECT_EQ(e.error().text, "l");
    }
    EXPECT_EQ(c.state().ChosenMode, 5);
    EXPECT_EQ(c.state().FamilyCursor, 1);
    c.show();
    EXPECT_TRUE(c.table(1).empty()) << "the next summary turned it into the marker";
}

TEST(ModeTable, ShowsNothingBeforeTheFirstSummary) {
    Clicks c;
    EXPECT_TRUE(c.table(3).empty());  // never clicked: no mark
    c.scale("16 -4..");               // chosen, but nothing spelled and no mode yet
    c.cancel(1);                      // would raise once tables exist
    const CalculatorState before = c.state();
    EXPECT_TRUE(c.table(3).empty());
    EXPECT_NO_THROW(c.table(1));
    EXPECT_EQ(c.state().FamilyCursor, before.FamilyCursor);
    EXPECT_EQ(c.state().ChosenMode, 0);
    EXPECT_TRUE(c.table(7).empty());
    EXPECT_TRUE(c.table(-1).empty());
}

TEST(ModeTable, EveryCatalogueScaleGivesAFullBlockInEveryMode) {
    for (const CatalogueScale& scale : Catalogue()) {
        for (int mode = 1; mode <= 7; ++mode) {
            Clicks c;
            c.tonic("F");
            c.mode(mode);
            c.scale(scale.label);
            c.show();
            const auto rows = c.table(scale.family);
            ASSERT_EQ(rows.size(), 15u) << scale.label;
            for (std::size_t r = 0; r < 14; ++r) ASSERT_EQ(rows[r].size(), 9u);
            EXPECT_EQ(rows[14], Strings{""});
            // Pair m shows the summary's notes rotated by m.
            EXPECT_EQ(rows[2 * 3][2],
                      c.state().SpelledNotes[static_cast<std::size_t>(scale.family)][3]);
            EXPECT_EQ(c.state().ChosenMode, mode);
        }
    }
}

}  // namespace
}  // namespace armilo
