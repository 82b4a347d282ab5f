#include "commands/summary.h"

#include <gtest/gtest.h>

#include <functional>

#include "clicks.h"
#include "spelling/spelling.h"

namespace armilo {
namespace {

using testing::Clicks;

constexpr std::string_view kMajorOnC = "Tonice  n° 01 .00. ( I )  C D E F G A B";

struct SummaryCase {
    const char* name;
    std::function<void(Clicks&)> clicks;  // ends with the summary whose boxes are checked
    std::array<std::string_view, 7> boxes;
};

void PrintTo(const SummaryCase& c, std::ostream* os) { *os << c.name; }

class Summary : public ::testing::TestWithParam<SummaryCase> {};

TEST_P(Summary, WritesTheBoxesOfMarkedFamilies) {
    Clicks c;
    GetParam().clicks(c);
    for (std::size_t i = 0; i < 7; ++i)
        EXPECT_EQ(c.boxes()[i], GetParam().boxes[i]) << "Edit" << i + 1;
}

const std::array<std::string_view, 7> kStart = EditStartTexts;

std::array<std::string_view, 7> StartWith(
    std::initializer_list<std::pair<int, std::string_view>> changed) {
    auto boxes = kStart;
    for (const auto& [box, text] : changed) boxes[static_cast<std::size_t>(box - 1)] = text;
    return boxes;
}

INSTANTIATE_TEST_SUITE_P(
    Examples, Summary,
    ::testing::Values(
        SummaryCase{"FreshStart", [](Clicks& c) { c.show(); }, StartWith({{1, kMajorOnC}})},
        SummaryCase{"TonicDModeII",
                    [](Clicks& c) {
                        c.tonic("D");
                        c.mode(2);
                        c.show();
                    },
                    StartWith({{1, "Tonice  n° 01 .00. ( II )  D E F G A B C"}})},
        SummaryCase{"TonaleOnD",
                    [](Clicks& c) {
                        c.tonic("D");
                        c.scale("02 -2..");
                        c.show();
                    },
                    StartWith({{2, "Tonale  n° 02 -2.. ( I )  D-E+F G A B+C"}})},
        SummaryCase{"TonaleOnDModeII",
                    [](Clicks& c) {
                        c.tonic("D");
                        c.mode(2);
                        c.scale("02 -2..");
                        c.show();
                    },
                    StartWith({{2, "Tonale  n° 02 -2.. ( II )  D+E+F+G+A+B+C"}})},
        SummaryCase{"ThreeFamiliesOnAModeVI",
                    [](Clicks& c) {
                        c.tonic("A");
                        c.mode(6);
                        c.scale("04");
                        c.scale("58");
                        c.scale("63");
                        c.show();
                    },
                    StartWith({{3, "Mélode  n° 04 -3.. ( VI )  A B C D-E F G"},
                               {5, "Domine  n° 58 *5.. ( VI )  A B C-DoEoF*G"},
                               {6, "Harmone n° 63 x26- ( VI )  A+B+C^DxExF+G"}})},
        SummaryCase{"NewTonicAfterDefault",
                    [](Clicks& c) {
                        c.show();
                        c.tonic("G");
                        c.show();
                    },
                    StartWith({{1, "Tonice  n° 01 .00. ( I )  G A B C D E+F"}})},
        SummaryCase{"DefaultScaleStaysWithANewFamily",
                    [](Clicks& c) {
                        c.show();
                        c.scale("03 +2..");
                        c.show();
                    },
                    StartWith({{1, kMajorOnC}, {2, "Tonale  n° 03 +2.. ( I )  C+D E F G A B"}})},
        SummaryCase{"CancelledFamilyGetsItsPrefixAlone",
                    [](Clicks& c) {
                        c.tonic("D");
                        c.scale("02 -2..");
                        c.show();
                        c.cancel(1);
                        c.show();
                    },
                    StartWith({{2, "Tonale  n° "}})},
        SummaryCase{"OnlyCancelsBringTheDefault",
                    [](Clicks& c) {
                        c.cancel(1);
                        c.show();
                    },
                    StartWith({{1, kMajorOnC}, {2, "Tonale  n° "}})}),
    [](const auto& param) { return std::string(param.param.name); });

TEST(Summary, FreshStartAppliesEveryDefault) {
    Clicks c;
    c.show();
    const CalculatorState& s = c.state();
    EXPECT_EQ(c.boxes()[0].size(), 40u) << "39 characters, the degree sign taking two bytes";
    EXPECT_EQ(s.TonicIndex, 1);
    EXPECT_EQ(s.TonicName, "") << "the default tonic does not pretend to be chosen";
    EXPECT_EQ(s.ChosenMode, 1);
    EXPECT_EQ(s.CurrentMode, 1);
    EXPECT_EQ(s.ModeNames[6], "VII");
    EXPECT_EQ(s.StepPatterns, (Texts7{"1101110", "9", "9", "9", "9", "9", "9"}));
    EXPECT_EQ(s.ScaleLabels[0], "01 .00.");
    EXPECT_EQ(s.FamilyMarks, (std::array<int, 7>{1, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(s.FamilyCursor, 7);
    EXPECT_EQ(s.DisplayLetters, s.NoteLetters);
    EXPECT_EQ(s.SpelledNotes[0],
              (std::vector<std::string>{" C", " D", " E", " F", " G", " A", " B"}));
    for (int m = 1; m <= 7; ++m) {
        const Texts7 major = SpellFormula(MajorPattern, m);
        EXPECT_EQ(s.DegreeFormulas[0][static_cast<std::size_t>(m - 1)],
                  std::vector<std::string>(major.begin(), major.end()));
    }
    for (std::size_t f = 1; f < 7; ++f) {
        for (std::size_t i = 0; i < 7; ++i) {
            EXPECT_EQ(s.SpelledNotes[f][i], "");
            for (const std::string& text : s.DegreeFormulas[f][i]) EXPECT_EQ(text, "");
        }
    }
}

TEST(Summary, FillsEveryModeRowOfAChosenScale) {
    const std::vector<std::vector<std::string>> modes = {
        {" 1", "-2", " 3", " 4", " 5", " 6", " 7"}, {" 1", "+2", " 3", "+4", "+5", "+6", " 7"},
        {" 1", "-2", "-3", " 4", " 5", "-6", "o7"}, {" 1", " 2", " 3", "+4", " 5", "-6", " 7"},
        {" 1", " 2", " 3", " 4", "-5", " 6", "-7"}, {" 1", " 2", "-3", "-4", " 5", "-6", "-7"},
        {" 1", "-2", "o3", " 4", "-5", "-6", "-7"}};
    Clicks c;
    c.tonic("D");
    c.scale("02 -2..");
    c.show();
    EXPECT_EQ(c.state().DegreeFormulas[1], modes);
    EXPECT_EQ(c.state().StepPatterns[0], "9") << "a chosen family rules out the default";

    c.mode(2);
    c.show();
    EXPECT_EQ(c.state().SpelledNotes[1],
              (std::vector<std::string>{" D", "+E", "+F", "+G", "+A", "+B", "+C"}));
    EXPECT_EQ(c.state().DegreeFormulas[1][0], modes[1]);
    EXPECT_EQ(c.state().DegreeFormulas[1][6], modes[0]) << "rows wrap after mode VII";
}

TEST(Summary, RebuildsTheTablesFromNothing) {
    Clicks c;
    c.tonic("D");
    c.scale("02 -2..");
    c.show();
    c.cancel(1);
    c.show();
    EXPECT_EQ(c.state().StepPatterns, (Texts7{"9", "9", "9", "9", "9", "9", "9"}));
    ASSERT_EQ(c.state().SpelledNotes.size(), 7u);
    for (const auto& row : c.state().SpelledNotes) {
        for (const std::string& text : row) EXPECT_EQ(text, "") << "an old spelling survived";
    }
}

TEST(Summary, RunTwiceGivesTheSameResultAndRestoresTheCursors) {
    for (int mode = 1; mode <= 7; ++mode) {
        Clicks c;
        c.tonic("B");
        c.mode(mode);
        c.scale("66");
        c.scale("41");
        c.show();
        const CalculatorState first = c.state();
        const auto boxes = c.boxes();
        c.show();
        EXPECT_EQ(c.boxes(), boxes);
        EXPECT_EQ(c.state().SpelledNotes, first.SpelledNotes);
        EXPECT_EQ(c.state().DegreeFormulas, first.DegreeFormulas);
        EXPECT_EQ(c.state().CurrentMode, mode);
        EXPECT_EQ(c.state().ChosenMode, mode);
        EXPECT_EQ(c.state().TonicIndex, 7);
    }
}

TEST(Summary, RefusesCursorsThatNameNoPosition) {
    CalculatorState s;
    s.ChosenMode = 3;  // a mode said chosen, with the cursor out of step
    s.CurrentMode = 9;
    EXPECT_THROW(RunSummary(s, testing::kModeCaptions), std::out_of_range);
}

}  // namespace
}  // namespace armilo
