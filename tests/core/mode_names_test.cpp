// Names and set classes of the 462 modes. The set-class facts are checked against a second
// computation made here another way: the class by matching every transposition and inversion of
// the mode against Forte's own list (his prime forms, not Rahn's), the prime form as the smallest
// number among those 24 forms, the vector by counting shared notes under each transposition.
#include "notation/mode_names.h"

#include <gtest/gtest.h>

#include <bit>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "notation/notation.h"
#include "notation/set_class.h"
#include "selection/catalogue.h"
#include "spelling/spelling.h"

namespace armilo {
namespace {

// Forte's table of the seven-note classes as he printed it (1973).
const std::map<std::string, std::vector<int>> kForteList = {
    {"7-1", {0, 1, 2, 3, 4, 5, 6}},   {"7-2", {0, 1, 2, 3, 4, 5, 7}},
    {"7-3", {0, 1, 2, 3, 4, 5, 8}},   {"7-4", {0, 1, 2, 3, 4, 6, 7}},
    {"7-5", {0, 1, 2, 3, 5, 6, 7}},   {"7-6", {0, 1, 2, 3, 4, 7, 8}},
    {"7-7", {0, 1, 2, 3, 6, 7, 8}},   {"7-8", {0, 2, 3, 4, 5, 6, 8}},
    {"7-9", {0, 1, 2, 3, 4, 6, 8}},   {"7-10", {0, 1, 2, 3, 4, 6, 9}},
    {"7-11", {0, 1, 3, 4, 5, 6, 8}},  {"7-Z12", {0, 1, 2, 3, 4, 7, 9}},
    {"7-13", {0, 1, 2, 4, 5, 6, 8}},  {"7-14", {0, 1, 2, 3, 5, 7, 8}},
    {"7-15", {0, 1, 2, 4, 6, 7, 8}},  {"7-16", {0, 1, 2, 3, 5, 6, 9}},
    {"7-Z17", {0, 1, 2, 4, 5, 6, 9}}, {"7-Z18", {0, 1, 2, 3, 5, 8, 9}},
    {"7-19", {0, 1, 2, 3, 6, 7, 9}},  {"7-20", {0, 1, 2, 4, 7, 8, 9}},
    {"7-21", {0, 1, 2, 4, 5, 8, 9}},  {"7-22", {0, 1, 2, 5, 6, 8, 9}},
    {"7-23", {0, 2, 3, 4, 5, 7, 9}},  {"7-24", {0, 1, 2, 3, 5, 7, 9}},
    {"7-25", {0, 2, 3, 4, 6, 7, 9}},  {"7-26", {0, 1, 3, 4, 5, 7, 9}},
    {"7-27", {0, 1, 2, 4, 5, 7, 9}},  {"7-28", {0, 1, 3, 5, 6, 7, 9}},
    {"7-29", {0, 1, 2, 4, 6, 7, 9}},  {"7-30", {0, 1, 2, 4, 6, 8, 9}},
    {"7-31", {0, 1, 3, 4, 6, 7, 9}},  {"7-32", {0, 1, 3, 4, 6, 8, 9}},
    {"7-33", {0, 1, 2, 4, 6, 8, 10}}, {"7-34", {0, 1, 3, 4, 6, 8, 10}},
    {"7-35", {0, 1, 3, 5, 6, 8, 10}}, {"7-Z36", {0, 1, 2, 3, 5, 6, 8}},
    {"7-Z37", {0, 1, 3, 4, 5, 7, 8}}, {"7-Z38", {0, 1, 2, 4, 5, 7, 8}},
};

// The mode's pitch classes from its digits, as numbers above the first note.
std::vector<int> Notes(const std::string& pattern) {
    std::vector<int> notes = {0};
    for (std::size_t i = 0; i + 1 < pattern.size(); ++i) {
        notes.push_back(notes.back() + pattern[i] - '0' + 1);
    }
    return notes;
}

unsigned Number(const std::vector<int>& pcs) {
    unsigned n = 0;
    for (const int pc : pcs) n |= 1u << (((pc % 12) + 12) % 12);
    return n;
}

std::vector<unsigned> AllForms(const std::vector<int>& pcs) {
    std::vector<unsigned> forms;
    for (const int sign : {1, -1}) {
        for (int t = 0; t < 12; ++t) {
            std::vector<int> moved;
            for (const int pc : pcs) moved.push_back(sign * pc + t);
            forms.push_back(Number(moved));
        }
    }
    return forms;
}

TEST(SetClass, EveryModeAgainstForteListAndASecondComputation) {
    const auto& patterns = AllModePatterns();
    std::set<std::string> classesMet;
    for (const std::string& pattern : patterns) {
        const std::vector<int> notes = Notes(pattern);
        const std::vector<unsigned> forms = AllForms(notes);
        std::string matched;
        for (const auto& [name, prime] : kForteList) {
            if (std::find(forms.begin(), forms.end(), Number(prime)) != forms.end()) {
                EXPECT_EQ(matched, "") << pattern << " in two classes";
                matched = name;
            }
        }
        const auto found = SetClassOfPattern(pattern);
        ASSERT_TRUE(found) << pattern;
        EXPECT_EQ(found->forte, matched) << pattern;
        classesMet.insert(matched);
        // Rahn's prime form is the form of smallest number once it holds 0.
        unsigned smallest = ~0u;
        for (const unsigned form : forms) {
            if ((form & 1u) && form < smallest) smallest = form;
        }
        EXPECT_EQ(found->primeForm, smallest) << pattern;
        EXPECT_EQ(found->scaleNumber, static_cast<int>(Number(notes))) << pattern;
        // A pair k semitones apart is a note shared with the set moved up by k.
        const auto set = static_cast<PitchClassSet>(Number(notes));
        for (int k = 1; k <= 6; ++k) {
            const int shared = std::popcount(static_cast<unsigned>(set & Transposed(set, k)));
            EXPECT_EQ(found->vector[static_cast<std::size_t>(k - 1)], k == 6 ? shared / 2 : shared)
                << pattern << " interval class " << k;
        }
    }
    EXPECT_EQ(classesMet.size(), kForteList.size());
}

TEST(ModePatterns, AreTheCatalogueModesEachOnce) {
    std::multiset<std::string> fromCatalogue;
    for (const CatalogueScale& scale : Catalogue()) {
        for (int mode = 1; mode <= 7; ++mode)
            fromCatalogue.insert(ModePattern(scale.pattern, mode));
    }
    const auto& all = AllModePatterns();
    EXPECT_EQ(std::multiset<std::string>(all.begin(), all.end()), fromCatalogue);
    EXPECT_EQ(ModePattern("1101110", 2), "1011101");
    EXPECT_EQ(ModePattern("1101110", 8), "");
    EXPECT_EQ(ModePattern("110111", 1), "");
}

// The signs the systematic name reads are the mode table's formula row.
TEST(ModeNames, DegreeSignsAreTheFormulaRow) {
    for (const CatalogueScale& scale : Catalogue()) {
        for (int mode = 1; mode <= 7; ++mode) {
            const Texts7 formula = SpellFormula(scale.pattern, mode);
            const std::array<int, 7> signs = DegreeSigns(ModePattern(scale.pattern, mode));
            for (std::size_t s = 0; s < 7; ++s) {
                const std::string& text = formula[s];
                EXPECT_EQ(signs[s], SignCount(text.substr(0, text.size() - 1)))
                    << scale.label << " mode " << mode << " degree " << s + 1;
            }
        }
    }
}

// Worked out by hand: pitch classes, their binary sum, their class in Forte's list.
TEST(ModeNames, WellKnownModes) {
    const struct {
        std::string_view pattern, french, english, systematic, forte, prime, vector;
        int number;
    } kModes[] = {
        {"1101110", "majeur", "major", "ionien", "7-35", "0 1 3 5 6 8 10", "<254361>", 2741},
        {"1011101", "dorien", "dorian", "dorien", "7-35", "0 1 3 5 6 8 10", "<254361>", 1709},
        {"0111011", "phrygien", "phrygian", "phrygien", "7-35", "0 1 3 5 6 8 10", "<254361>", 1451},
        {"1110110", "lydien", "lydian", "lydien", "7-35", "0 1 3 5 6 8 10", "<254361>", 2773},
        {"1101101", "mixolydien", "mixolydian", "mixolydien", "7-35", "0 1 3 5 6 8 10", "<254361>",
         1717},
        {"1011011", "mineur naturel", "natural minor", "éolien", "7-35", "0 1 3 5 6 8 10",
         "<254361>", 1453},
        {"0110111", "locrien", "locrian", "locrien", "7-35", "0 1 3 5 6 8 10", "<254361>", 1387},
        {"1011020", "mineur harmonique", "harmonic minor", "éolien ♮7", "7-32", "0 1 3 4 6 8 9",
         "<335442>", 2477},
        {"0201011", "phrygien dominant", "phrygian dominant", "phrygien ♮3", "7-32",
         "0 1 3 4 6 8 9", "<335442>", 1459},
        {"0101102", "ultralocrien", "ultralocrian", "locrien ♭4 𝄫7", "7-32", "0 1 3 4 6 8 9",
         "<335442>", 859},
        {"1011110", "mineur mélodique", "melodic minor", "ionien ♭3", "7-34", "0 1 3 4 6 8 10",
         "<254442>", 2733},
        {"1110101", "lydien dominant", "lydian dominant", "lydien ♭7", "7-34", "0 1 3 4 6 8 10",
         "<254442>", 1749},
        {"0101111", "super-locrien", "altered", "locrien ♭4", "7-34", "0 1 3 4 6 8 10", "<254442>",
         1371},
        {"2010101", "majeur hongrois", "hungarian major", "lydien ♯2 ♭7", "7-31", "0 1 3 4 6 7 9",
         "<336333>", 1753},
        // The two classes whose prime forms Rahn and Forte write differently.
        {"0200012", "locrien ♮3 𝄫6 𝄫7", "locrian ♮3 𝄫6 𝄫7", "locrien ♮3 𝄫6 𝄫7", "7-Z18",
         "0 1 4 5 6 7 9", "<434442>", 755},
        {"0020012", "locrien 𝄫3 𝄫6 𝄫7", "locrian 𝄫3 𝄫6 𝄫7", "locrien 𝄫3 𝄫6 𝄫7", "7-20",
         "0 1 2 5 6 7 9", "<433452>", 743},
    };
    for (const auto& mode : kModes) {
        const ModeNaming french = NamesOf(mode.pattern, NameLanguage::French);
        EXPECT_EQ(french.primary, mode.french) << mode.pattern;
        EXPECT_EQ(NamesOf(mode.pattern, NameLanguage::English).primary, mode.english);
        EXPECT_EQ(SystematicName(mode.pattern, NameLanguage::French), mode.systematic);
        const auto found = SetClassOfPattern(mode.pattern);
        ASSERT_TRUE(found);
        EXPECT_EQ(found->forte, mode.forte) << mode.pattern;
        EXPECT_EQ(PitchClassText(found->primeForm), mode.prime) << mode.pattern;
        EXPECT_EQ(IntervalVectorText(found->vector), mode.vector) << mode.pattern;
        EXPECT_EQ(found->scaleNumber, mode.number) << mode.pattern;
    }
}

TEST(ModeNames, SystematicNameTiesAndManySigns) {
    const struct {
        std::string_view pattern, french, english;
    } kCases[] = {
        {"0201110", "ionien ♭2", "ionian ♭2"},
        {"1110101", "lydien ♭7", "lydian ♭7"},   // lydien before mixolydien ♯4
        {"1011110", "ionien ♭3", "ionian ♭3"},   // ionien before dorien ♮7
        {"0111101", "dorien ♭2", "dorian ♭2"},   // dorien before phrygien ♮6
        {"1010111", "éolien ♭5", "aeolian ♭5"},  // éolien before locrien ♮2
        {"1020101", "dorien ♯4", "dorian ♯4"},
        {"1020020", "lydien ♭3 ♭6", "lydian ♭3 ♭6"},  // before éolien ♯4 ♮7
        {"0000005", "phrygien 𝄫3 𝄫4 ♭𝄫5 𝄫𝄫6 ♭𝄫𝄫7", "phrygian 𝄫3 𝄫4 ♭𝄫5 𝄫𝄫6 ♭𝄫𝄫7"},
        {"5000000", "ionien 𝄪𝄪2 ♯𝄪3 ♯𝄪4 𝄪5 ♯6", "ionian 𝄪𝄪2 ♯𝄪3 ♯𝄪4 𝄪5 ♯6"},
        {"123", "", ""},
        {"1101111", "", ""},
    };
    for (const auto& c : kCases) {
        EXPECT_EQ(SystematicName(c.pattern, NameLanguage::French), c.french) << c.pattern;
        EXPECT_EQ(SystematicName(c.pattern, NameLanguage::English), c.english) << c.pattern;
    }
}

TEST(ModeNames, CommonNamesKeepTheSystematicOneAmongTheOthers) {
    const ModeNaming minor = NamesOf("1011020", NameLanguage::French);
    EXPECT_EQ(minor.others, std::vector<std::string>{"éolien ♮7"});
    const ModeNaming altered = NamesOf("0101111", NameLanguage::English);
    EXPECT_EQ(altered.others.back(), "locrian ♭4");
    // The common name is the systematic one: not twice.
    EXPECT_EQ(NamesOf("0110201", NameLanguage::French).others,
              std::vector<std::string>{"locrien ♯6"});
    // No common name: the systematic one alone.
    const ModeNaming plain = NamesOf("0020012", NameLanguage::French);
    EXPECT_TRUE(plain.others.empty());
    EXPECT_FALSE(HasCommonName("0020012"));
    EXPECT_TRUE(HasCommonName("1011020"));
}

// A name typed anywhere must lead to one mode: no name of the table may be another mode's name,
// systematic names included.
TEST(ModeNames, EveryNameBelongsToOneMode) {
    std::map<std::string, std::string> owner;
    for (const std::string& pattern : AllModePatterns()) {
        for (const NameLanguage language : {NameLanguage::French, NameLanguage::English}) {
            ModeNaming naming = NamesOf(pattern, language);
            naming.others.push_back(naming.primary);
            for (const std::string& name : naming.others) {
                const auto [at, added] = owner.emplace(NameKey(name), pattern);
                EXPECT_TRUE(added || at->second == pattern)
                    << name << " names " << at->second << " and " << pattern;
            }
        }
    }
}

TEST(ModeNames, TypedNames) {
    const struct {
        std::string_view typed, pattern;
    } kCases[] = {
        {"Dorien", "1011101"},
        {"dorian", "1011101"},
        {"lydien b7", "1110101"},
        {"LYDIAN DOMINANT", "1110101"},
        {"  Mineur   Harmonique ", "1011020"},
        {"eolien n7", "1011020"},
        {"éolien ♮7", "1011020"},
        {"super locrien", "0101111"},
        {"altere", "0101111"},
        {"locrien b4 bb7", "0101102"},
        {"ionien ##2", ""},  // no mode is named so
        {"phrygien bb3 bb4 bbb5 bbbb6 bbbbb7", "0000005"},
        {"mineur", "1011011"},
        {"xyz", ""},
        {"", ""},
    };
    for (const auto& c : kCases) {
        const std::vector<std::string> found = PatternsNamed(c.typed);
        if (c.pattern.empty()) {
            EXPECT_TRUE(found.empty()) << c.typed;
        } else {
            EXPECT_EQ(found, std::vector<std::string>{std::string(c.pattern)}) << c.typed;
        }
    }
    const std::vector<std::string> near = NearestNames("dorin", 3);
    ASSERT_EQ(near.size(), 3u);
    EXPECT_TRUE(near[0] == "dorien" || near[0] == "dorian") << near[0];
}

}  // namespace
}  // namespace armilo
