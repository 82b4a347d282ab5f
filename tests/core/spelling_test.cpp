#include "spelling/spelling.h"

#include <gtest/gtest.h>

#include <optional>

#include "common/core_error.h"
#include "notation/notation.h"
#include "selection/catalogue.h"

namespace armilo {
namespace {

Texts7 LettersFrom(int tonic) {
    Texts7 letters;
    for (int j = 0; j < 7; ++j) {
        letters[static_cast<std::size_t>(j)] =
            LetterOrder.substr(static_cast<std::size_t>((tonic - 1 + j) % 7), 1);
    }
    return letters;
}

TEST(AccidentalSigns, MapsElevenCountsAndNothingElse) {
    const std::vector<std::pair<int, std::string_view>> table = {
        {-6, ""}, {-5, "o*"}, {-4, "-*"}, {-3, "*"}, {-2, "o"}, {-1, "-"}, {0, " "},
        {1, "+"}, {2, "x"},   {3, "^"},   {4, "+^"}, {5, "x^"}, {6, ""},   {1000, ""}};
    for (const auto& [count, sign] : table) EXPECT_EQ(AccidentalSigns(count), sign) << count;
}

TEST(SpelledNote, SignTextsBothWays) {
    for (int count = -5; count <= 5; ++count) EXPECT_EQ(SignCount(AccidentalSigns(count)), count);
    for (const std::string_view sign : {"", "++", "x ", "^^", "-+", "  "})
        EXPECT_EQ(SignCount(sign), std::nullopt) << '"' << sign << '"';
    for (int letter = 0; letter < 7; ++letter) {
        for (int signs = -5; signs <= 5; ++signs) {
            const SpelledNote note{letter, signs};
            EXPECT_EQ(ParseNoteText(NoteText(note)), note) << NoteText(note);
        }
    }
    const std::vector<std::pair<std::string_view, std::optional<SpelledNote>>> table = {
        {" D", SpelledNote{1, 0}},   {"-E", SpelledNote{2, -1}}, {"x^F", SpelledNote{3, 5}},
        {"o*C", SpelledNote{0, -5}}, {"D", std::nullopt},        {"", std::nullopt},
        {" d", std::nullopt},        {"x", std::nullopt},        {"+ C", std::nullopt},
        {"++C", std::nullopt}};
    for (const auto& [text, note] : table) EXPECT_EQ(ParseNoteText(text), note) << text;
    // Outside the sign table the text is the bare letter, as the tables show it.
    EXPECT_EQ(NoteText({6, 6}), "B");
}

TEST(SpellDegrees, IsTheDataOfTheTextsOverTheWholeCatalogue) {
    for (const CatalogueScale& scale : Catalogue()) {
        for (int mode = 1; mode <= 7; ++mode) {
            for (int tonic = 1; tonic <= 7; ++tonic) {
                const auto notes = SpellDegrees(scale.pattern, mode, tonic);
                const Texts7 texts = SpellNotes(scale.pattern, mode, tonic, LettersFrom(tonic));
                for (std::size_t d = 0; d < 7; ++d) {
                    ASSERT_EQ(NoteText(notes[d]), texts[d]) << scale.label << ' ' << mode;
                    ASSERT_GE(notes[d].signs, -5);
                    ASSERT_LE(notes[d].signs, 5);
                }
            }
        }
    }
}

TEST(AlterationCounts, SumsTheFirstSixDifferences) {
    // differences -1 +2 -1 0 0 +1 (and -1, which closes the octave)
    EXPECT_EQ(AlterationCounts("0201110", 1, 2), (std::array<int, 7>{0, -1, 1, 0, 0, 0, 1}));
}

struct NotesCase {
    std::string_view pattern;
    int mode;
    int tonic;
    Texts7 notes;
};

void PrintTo(const NotesCase& c, std::ostream* os) {
    *os << c.pattern << " mode " << c.mode << " tonic " << c.tonic;
}

class SpellNotesCase : public ::testing::TestWithParam<NotesCase> {};

TEST_P(SpellNotesCase, SpellsEachDegree) {
    const NotesCase& p = GetParam();
    EXPECT_EQ(SpellNotes(p.pattern, p.mode, p.tonic, LettersFrom(p.tonic)), p.notes);
}

INSTANTIATE_TEST_SUITE_P(
    Examples, SpellNotesCase,
    ::testing::Values(NotesCase{"0201110", 1, 2, {" D", "-E", "+F", " G", " A", " B", "+C"}},
                      NotesCase{"1101110", 2, 2, {" D", " E", " F", " G", " A", " B", " C"}},
                      NotesCase{"0005000", 5, 1, {" C", "-D", "oE", "oF", "*G", "-*A", "o*B"}},
                      NotesCase{"0005000", 4, 3, {" E", "x^F", "+^G", "^A", "xB", "xC", "+D"}},
                      NotesCase{"1101110", 7, 7, {" B", " C", " D", " E", " F", " G", " A"}},
                      // A count of +6 has no sign: the bare letter stands.
                      NotesCase{"7000000", 1, 1, {" C", "D", "x^E", "x^F", "+^G", "^A", "xB"}}));

struct FormulaCase {
    std::string_view pattern;
    int mode;
    Texts7 formula;
};

void PrintTo(const FormulaCase& c, std::ostream* os) { *os << c.pattern << " mode " << c.mode; }

class SpellFormulaCase : public ::testing::TestWithParam<FormulaCase> {};

TEST_P(SpellFormulaCase, ComparesTheModeWithTheMajorScale) {
    EXPECT_EQ(SpellFormula(GetParam().pattern, GetParam().mode), GetParam().formula);
}

INSTANTIATE_TEST_SUITE_P(
    Major, SpellFormulaCase,
    ::testing::Values(FormulaCase{"1101110", 1, {" 1", " 2", " 3", " 4", " 5", " 6", " 7"}},
                      FormulaCase{"1101110", 2, {" 1", " 2", "-3", " 4", " 5", " 6", "-7"}},
                      FormulaCase{"1101110", 3, {" 1", "-2", "-3", " 4", " 5", "-6", "-7"}},
                      FormulaCase{"1101110", 4, {" 1", " 2", " 3", "+4", " 5", " 6", " 7"}},
                      FormulaCase{"1101110", 5, {" 1", " 2", " 3", " 4", " 5", " 6", "-7"}},
                      FormulaCase{"1101110", 6, {" 1", " 2", "-3", " 4", " 5", "-6", "-7"}},
                      FormulaCase{"1101110", 7, {" 1", "-2", "-3", " 4", "-5", "-6", "-7"}}));

INSTANTIATE_TEST_SUITE_P(
    Altered, SpellFormulaCase,
    ::testing::Values(FormulaCase{"0201110", 1, {" 1", "-2", " 3", " 4", " 5", " 6", " 7"}},
                      FormulaCase{"0201110", 3, {" 1", "-2", "-3", " 4", " 5", "-6", "o7"}},
                      FormulaCase{"0005000", 5, {" 1", "-2", "o3", "o4", "*5", "-*6", "o*7"}},
                      FormulaCase{"0005000", 4, {" 1", "+^2", "^3", "^4", "x5", "+6", " 7"}}));

// A second computation: absolute semitones against the natural notes, reduced mod 12.
int NaturalSemitone(int letterPosition) {
    constexpr std::array<int, 7> kNatural = {0, 2, 4, 5, 7, 9, 11};  // C D E F G A B
    return kNatural[static_cast<std::size_t>((letterPosition - 1) % 7)];
}

int Reduced(int semitones) {  // into -6..+5
    return ((semitones % 12) + 18) % 12 - 6;
}

TEST(Spelling, AgreesWithSemitoneArithmeticOverTheWholeCatalogue) {
    int lowestNote = 0, highestNote = 0, lowestFormula = 0, highestFormula = 0;
    for (const CatalogueScale& scale : Catalogue()) {
        for (int mode = 1; mode <= 7; ++mode) {
            const Texts7 formula = SpellFormula(scale.pattern, mode);
            for (int tonic = 1; tonic <= 7; ++tonic) {
                const Texts7 notes = SpellNotes(scale.pattern, mode, tonic, LettersFrom(tonic));
                int above = 0;  // semitones of the degree above the tonic
                for (int s = 0; s < 7; ++s) {
                    const int count =
                        Reduced(NaturalSemitone(tonic) + above - NaturalSemitone(tonic + s));
                    const int major = Reduced(above - NaturalSemitone(1 + s));
                    lowestNote = std::min(lowestNote, count);
                    highestNote = std::max(highestNote, count);
                    lowestFormula = std::min(lowestFormula, major);
                    highestFormula = std::max(highestFormula, major);
                    const auto i = static_cast<std::size_t>(s);
                    ASSERT_EQ(notes[i], std::string(AccidentalSigns(count)) + LettersFrom(tonic)[i])
                        << scale.label << " mode " << mode << " tonic " << tonic << " degree "
                        << s + 1;
                    ASSERT_EQ(formula[i], std::string(AccidentalSigns(major)) + DegreeDigits[i])
                        << scale.label << " mode " << mode << " degree " << s + 1;
                    above += scale.pattern[static_cast<std::size_t>((mode - 1 + s) % 7)] - '0' + 1;
                }
                ASSERT_EQ(above, 12) << scale.label;
            }
        }
    }
    // The catalogue never leaves the sign table.
    EXPECT_EQ(lowestNote, -5);
    EXPECT_EQ(highestNote, 5);
    EXPECT_EQ(lowestFormula, -5);
    EXPECT_EQ(highestFormula, 4);
}

TEST(Spelling, RefusesWhatIsNoPattern) {
    const Texts7 letters = LettersFrom(1);
    EXPECT_THROW(SpellNotes("9", 1, 1, letters), ConversionError) << "too short to read";
    EXPECT_THROW(SpellFormula("", 1), ConversionError);
    EXPECT_THROW(SpellFormula("11011a0", 1), ConversionError);
    EXPECT_THROW(SpellNotes("1101110", 0, 1, letters), std::out_of_range);
    EXPECT_THROW(SpellNotes("1101110", 1, 8, letters), std::out_of_range);
    EXPECT_THROW(SpellFormula("1101110", 8), std::out_of_range);
    try {
        SpellFormula("110x110", 1);
        FAIL();
    } catch (const ConversionError& e) {
        EXPECT_EQ(e.error().kind, armilo::ErrorKind::NotAWholeNumber);
        EXPECT_EQ(e.error().text, "x");
    }
}

TEST(Spelling, AnOutOfRangePositionSaysWhichAndWhatItWasGiven) {
    struct Case {
        int patternStart;
        int referenceStart;
        Position position;
        int value;
    };
    constexpr Case kCases[] = {{0, 1, Position::PatternStart, 0},
                               {8, 1, Position::PatternStart, 8},
                               {1, 8, Position::ReferenceStart, 8},
                               {1, -3, Position::ReferenceStart, -3}};
    for (const Case& c : kCases) {
        try {
            AlterationCounts("1101110", c.patternStart, c.referenceStart);
            ADD_FAILURE() << c.patternStart << ' ' << c.referenceStart;
        } catch (const PositionError& e) {
            EXPECT_EQ(e.error().kind, ErrorKind::PositionOutOfRange);
            EXPECT_EQ(e.error().position, c.position);
            EXPECT_EQ(e.error().value, c.value);
        }
    }
}

}  // namespace
}  // namespace armilo
