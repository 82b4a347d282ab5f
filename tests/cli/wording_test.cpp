// armilo-cli in English: the English table covers every option and every text the program
// passes through Say(), and --help under English lists every option with no French left.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>

#include "arguments.h"
#include "run_cli.h"
#include "wording.h"

namespace {

using armilo::cli::EnglishOf;
using armilo::cli::EnglishOptionOf;

// The French texts given to Say() as literals in the CLI's sources, adjacent literals joined.
std::vector<std::string> SaidTexts() {
    std::vector<std::string> texts;
    const std::regex call(R"re(Say\(\s*((?:"(?:[^"\\]|\\.)*"\s*)+)\))re");
    const std::regex literal(R"re("((?:[^"\\]|\\.)*)")re");
    for (const auto& file : std::filesystem::directory_iterator(ARMILO_CLI_SOURCES)) {
        if (file.path().extension() != ".cpp") continue;
        std::ifstream in(file.path());
        std::stringstream source;
        source << in.rdbuf();
        const std::string text = source.str();
        for (std::sregex_iterator it(text.begin(), text.end(), call), end; it != end; ++it) {
            std::string joined;
            const std::string parts = (*it)[1];
            for (std::sregex_iterator p(parts.begin(), parts.end(), literal); p != end; ++p)
                joined += (*p)[1];
            // The sources write a newline as \n.
            for (std::size_t at; (at = joined.find("\\n")) != std::string::npos;)
                joined.replace(at, 2, "\n");
            texts.push_back(joined);
        }
    }
    return texts;
}

TEST(EnglishTable, CoversEveryOptionAndEverySaidText) {
    for (const armilo::cli::OptionEntry& option : armilo::cli::Options()) {
        const auto* english = EnglishOptionOf(option.name);
        ASSERT_NE(english, nullptr) << option.name << " has no English help in wording_en.cpp";
        EXPECT_EQ(english->valueName.empty(), option.valueName.empty()) << option.name;
        EXPECT_FALSE(english->help.empty()) << option.name;
    }
    const std::vector<std::string> said = SaidTexts();
    EXPECT_FALSE(said.empty());  // the extraction found the calls
    for (const std::string& french : said)
        EXPECT_FALSE(EnglishOf(french).empty()) << "no English in wording_en.cpp for: " << french;
}

TEST(EnglishTable, HelpListsEveryOptionInEnglish) {
    armilo::cli::SetLanguage(armilo::Language::kEnglish);
    const auto help = armilo::testing::RunCli({"--help"});
    armilo::cli::SetLanguage(armilo::Language::kFrench);
    EXPECT_EQ(help.status, 0);
    for (const armilo::cli::OptionEntry& option : armilo::cli::Options())
        EXPECT_NE(help.out.find(std::string(option.name)), std::string::npos) << option.name;
    // French punctuation and words, which no data cell of the help holds.
    for (const char* french : {"«", " :", " ; ", " les ", " des ", " une ", " est ", " pas "})
        EXPECT_EQ(help.out.find(french), std::string::npos) << "French left: " << french;
    EXPECT_NE(help.out.find("Usage: armilo-cli"), std::string::npos);
}

}  // namespace

// The notes and messages under English, each a whole line as the reader gets it, and the
// exercise series as text with no French word left but the data (note and family names).
TEST(EnglishTable, NotesAndMessagesReadInEnglish) {
    struct Case {
        std::vector<std::string> args;
        int status;
        std::string err;
    };
    const Case cases[] = {
        {{"--table", "tonale"},
         0,
         "armilo-cli: note: --table tonale added nothing: no “4: Show the scales” has happened "
         "before (see --summary)\n"},
        {{"--find", "C -C"},
         0,
         "armilo-cli: note: --find “C -C”: no scale of the catalogue has these notes, on any "
         "tonic or mode\n"},
        {{"--musicxml", "x.musicxml"},
         2,
         "armilo-cli: --musicxml writes the last --table block: a --table is missing; see "
         "armilo-cli --help\n"},
        {{"--exercise", "entendre", "--signs", "9"},
         2,
         "armilo-cli: invalid number of signs “9” (expected: 1 to 5); see armilo-cli --help\n"},
        {{"--seed", "1"},
         2,
         "armilo-cli: --seed goes with --exercise: --exercise is missing; see armilo-cli --help\n"},
    };
    armilo::cli::SetLanguage(armilo::Language::kEnglish);
    for (const Case& c : cases) {
        const auto run = armilo::testing::RunCli(c.args);
        EXPECT_EQ(run.status, c.status) << c.args.front();
        EXPECT_EQ(run.err, c.err);
    }
    const auto series =
        armilo::testing::RunCli({"--exercise", "accord", "--count", "3", "--seed", "7"});
    armilo::cli::SetLanguage(armilo::Language::kFrench);
    EXPECT_EQ(series.status, 0);
    EXPECT_EQ(series.out.rfind("Name the chord: 3 questions, seed 7, all families, all tonics, "
                               "up to 5 signs a note\n\nQuestions:\n",
                               0),
              0u)
        << series.out;
    EXPECT_NE(series.out.find("\nAnswers:\n"), std::string::npos);
    for (const char* french : {"«", " : ", " du ", " de ", "Écrivez", "graine"})
        EXPECT_EQ(series.out.find(french), std::string::npos) << "French left: " << french;
}
