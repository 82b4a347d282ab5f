#include "selection/selection.h"

#include <gtest/gtest.h>

#include "clicks.h"

namespace armilo {
namespace {

using testing::Clicks;
using testing::kModeCaptions;
using testing::kTonicCaptions;

TEST(CalculatorState, StartsWithNothingChosen) {
    const CalculatorState s;
    EXPECT_EQ(s.CurrentMode + s.ChosenMode + s.TonicIndex + s.FamilyCursor, 0);
    EXPECT_EQ(s.TonicName, "");
    for (std::size_t k = 0; k < 7; ++k) {
        EXPECT_EQ(s.ModeNames[k] + s.NoteLetters[k] + s.ScaleLabels[k] + s.StepPatterns[k] +
                      s.DisplayLetters[k],
                  "");
        EXPECT_EQ(s.FamilyMarks[k], 0);
    }
    EXPECT_TRUE(s.SpelledNotes.empty());
    EXPECT_TRUE(s.DegreeFormulas.empty());
}

struct TonicCase {
    std::vector<std::string_view> letters;  // chosen in this order
    int index;
    Texts7 noteLetters;
};

void PrintTo(const TonicCase& c, std::ostream* os) { *os << c.letters.back(); }

class TonicChoice : public ::testing::TestWithParam<TonicCase> {};

TEST_P(TonicChoice, SetsIndexAndLettersFromTheTonic) {
    Clicks c;
    for (std::string_view l : GetParam().letters) c.tonic(l);
    EXPECT_EQ(c.state().TonicName, GetParam().letters.back());
    EXPECT_EQ(c.state().TonicIndex, GetParam().index);
    EXPECT_EQ(c.state().NoteLetters, GetParam().noteLetters);
    EXPECT_EQ(c.state().ChosenMode, 0) << "a tonic leaves the mode alone";
}

INSTANTIATE_TEST_SUITE_P(
    Letters, TonicChoice,
    ::testing::Values(TonicCase{{"C"}, 1, {"C", "D", "E", "F", "G", "A", "B"}},
                      TonicCase{{"A"}, 6, {"A", "B", "C", "D", "E", "F", "G"}},
                      TonicCase{{"B"}, 7, {"B", "C", "D", "E", "F", "G", "A"}},
                      TonicCase{{"G", "C"}, 1, {"C", "D", "E", "F", "G", "A", "B"}},
                      TonicCase{{"E", "E"}, 3, {"E", "F", "G", "A", "B", "C", "D"}}));

TEST(TonicChoice, UnknownCaptionOnlyChangesTheName) {
    CalculatorState s;
    ChooseTonic(s, 2, kTonicCaptions);
    const std::vector<std::string> odd = {"c", "H", "CD", ""};
    for (int i = 0; i < 5; ++i) {  // index 4 has no item: its caption is empty
        ChooseTonic(s, i, odd);
        EXPECT_EQ(s.TonicName, CaptionAt(odd, i));
        EXPECT_EQ(s.TonicIndex, 3);
        EXPECT_EQ(s.NoteLetters[0], "E");
    }
}

TEST(ModeChoice, SetsBothModesAndCopiesAllCaptions) {
    Clicks c;
    c.mode(3);
    EXPECT_EQ(c.state().TonicIndex, 0) << "a mode leaves the tonic alone";
    EXPECT_EQ(c.state().NoteLetters[0], "");
    c.tonic("E");
    c.mode(4);
    EXPECT_EQ(c.state().CurrentMode, 4);
    EXPECT_EQ(c.state().ChosenMode, 4);
    EXPECT_EQ(c.state().TonicIndex, 3);
    c.mode(7);
    EXPECT_EQ(c.state().CurrentMode, 7);
    EXPECT_EQ(c.state().ChosenMode, 7);
    EXPECT_EQ(std::vector<std::string>(c.state().ModeNames.begin(), c.state().ModeNames.end()),
              kModeCaptions);
}

TEST(ModeChoice, IndexWithoutAModeKeepsTheModeButStillCopies) {
    CalculatorState s;
    const std::vector<std::string> three = {"a", "b", "c"};
    ChooseMode(s, 9, three);
    EXPECT_EQ(s.CurrentMode, 0);
    EXPECT_EQ(s.ChosenMode, 0);
    EXPECT_EQ(s.ModeNames[2], "c");
    EXPECT_EQ(s.ModeNames[6], "") << "missing captions read as empty, never past the end";
    ChooseMode(s, 1, kModeCaptions);
    ChooseMode(s, -1, kModeCaptions);
    EXPECT_EQ(s.CurrentMode, 2);
    EXPECT_EQ(s.ChosenMode, 2);
}

struct ScaleCase {
    int family;
    int item;
    std::string_view pattern;
    std::string_view label;
};

void PrintTo(const ScaleCase& c, std::ostream* os) { *os << c.family << "/" << c.item; }

class FamilyChoice : public ::testing::TestWithParam<ScaleCase> {};

TEST_P(FamilyChoice, RecordsPatternLabelAndMarkOfItsFamilyOnly) {
    const ScaleCase& p = GetParam();
    CalculatorState s;
    ChooseScale(s, p.family, p.item, FamilyItems(p.family));
    for (int k = 0; k < 7; ++k) {
        const auto i = static_cast<std::size_t>(k);
        if (k == p.family) {
            EXPECT_EQ(s.StepPatterns[i], p.pattern);
            EXPECT_EQ(s.ScaleLabels[i], p.label);
            EXPECT_EQ(s.FamilyMarks[i], k + 1);
        } else {
            EXPECT_EQ(s.StepPatterns[i] + s.ScaleLabels[i], "");
            EXPECT_EQ(s.FamilyMarks[i], 0);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Items, FamilyChoice,
    ::testing::Values(ScaleCase{1, 2, "4000010", "64 ^2.."}, ScaleCase{4, 12, "1103000", "36 x5.."},
                      ScaleCase{0, 0, "1101110", "01 .00."}, ScaleCase{1, 3, "", "annuler"},
                      ScaleCase{5, 22, "3000020", "63 x26-"}, ScaleCase{6, 0, "", "annuler"}));

TEST(FamilyChoice, LaterChoiceOverwritesButTheMarkStays) {
    Clicks c;
    c.scale("36 x5..");
    c.scale("02 -2..");
    c.cancel(4);
    EXPECT_EQ(c.state().StepPatterns[4], "");
    EXPECT_EQ(c.state().ScaleLabels[4], "annuler");
    EXPECT_EQ(c.state().FamilyMarks[4], 5);
    EXPECT_EQ(c.state().StepPatterns[1], "0201110");
    c.show();
    EXPECT_EQ(c.state().StepPatterns[2], "9");
    c.scale("08 -23.");
    EXPECT_EQ(c.state().StepPatterns[2], "0111110") << "a choice replaces the summary's marker";
    c.cancel(2);
    EXPECT_EQ(c.state().StepPatterns[2], "");
}

TEST(FamilyChoice, FamilyOutsideTheSevenChangesNothing) {
    CalculatorState s;
    ChooseScale(s, 7, 0, FamilyItems(1));
    ChooseScale(s, -1, 0, FamilyItems(1));
    for (const int mark : s.FamilyMarks) EXPECT_EQ(mark, 0);
}

}  // namespace
}  // namespace armilo
