// --find and --find-sound through run(): each answer is the box the summary writes for it, in
// result order, and the search never touches the calculator.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "cli.h"
#include "run_cli.h"
#include "selection/catalogue.h"

namespace {

using armilo::testing::Outcome;
using armilo::testing::RunCli;
using armilo::testing::Split;

const std::string kSeeHelp = " ; voir armilo-cli --help\n";

TEST(CliFind, EachLineIsTheBoxOfItsScaleModeAndTonicInResultOrder) {
    for (const std::string option : {"--find", "--find-sound"}) {
        const std::string query = "D -E +F";
        const Outcome lines = RunCli({option, query});
        const Outcome cells = RunCli({option, query, "--tsv"});
        ASSERT_EQ(lines.status, 0);
        ASSERT_EQ(cells.status, 0);
        EXPECT_EQ(lines.err + cells.err, "");
        const auto plain = Split(lines.out, '\n');
        const auto rows = Split(cells.out, '\n');
        ASSERT_EQ(plain.size(), rows.size());
        ASSERT_GT(rows.size(), 10u) << option;
        std::tuple<int, int, int> previous{-1, 0, 0};
        for (std::size_t i = 0; i < rows.size(); ++i) {
            const auto cell = Split(rows[i], '\t');
            ASSERT_EQ(cell.size(), 11u) << rows[i];
            const armilo::CatalogueScale* scale = armilo::FindScale(cell[1]);
            ASSERT_NE(scale, nullptr) << rows[i];
            EXPECT_EQ(cell[0], armilo::Families()[static_cast<std::size_t>(scale->family)].name);
            EXPECT_EQ(cell[3], cell[4]) << "the tonic is the first note: " << rows[i];
            // Catalogue order, then tonic C..B, then mode I..VII.
            const std::tuple<int, int, int> key{
                static_cast<int>(scale - armilo::Catalogue().data()),
                static_cast<int>(std::string_view("CDEFGAB").find(cell[3])),
                static_cast<int>(std::string_view(" I II III IV V VI VII ").find(" " + cell[2]))};
            EXPECT_LT(previous, key) << rows[i];
            previous = key;
            // The same clicks made by hand write this line into the scale's box.
            const Outcome shown =
                RunCli({"--tonic", cell[3], "--mode", cell[2], "--scale", cell[1], "--show"});
            EXPECT_EQ(Split(shown.out, '\n')[static_cast<std::size_t>(scale->family)], plain[i]);
        }
    }
}

TEST(CliFind, TsvCellsAndOneHeaderForAllFinds) {
    const Outcome r = RunCli(
        {"--find", "x^F", "--find", "C -C", "--find-sound", "B# E G x^F", "--tsv", "--header"});
    ASSERT_EQ(r.status, 0);
    const auto rows = Split(r.out, '\n');
    ASSERT_GE(rows.size(), 3u);
    EXPECT_EQ(rows[0], "famille\tgamme\tmode\ttonique\t1\t2\t3\t4\t5\t6\t7");
    // Five sharps on F: « 66 o45x » in mode IV on E, natural notes without their blank.
    EXPECT_EQ(rows[1], "domine\t66 o45x\tIV\tE\tE\tx^F\t+^G\t^A\txB\txC\t+D");
    for (std::size_t i = 1; i < rows.size(); ++i) {
        EXPECT_EQ(Split(rows[i], '\t').size(), 11u) << rows[i];
        EXPECT_FALSE(rows[i].starts_with("famille")) << "header again at " << i;
    }
    EXPECT_EQ(r.err,
              "armilo-cli: remarque : --find « C -C » : aucune gamme du catalogue n'a ces notes, "
              "sur aucune tonique ni aucun mode\n");
}

TEST(CliFind, IsAnActionThatPrintsAloneAndChangesNothing) {
    const Outcome nothing = RunCli({"--find", "C -C"});
    EXPECT_EQ(nothing.status, 0);
    EXPECT_EQ(nothing.out, "") << "no --show is added after a --find";
    EXPECT_NE(nothing.err, "");
    // Between clicks it leaves the calculator as they made it.
    const Outcome around =
        RunCli({"--tonic", "D", "--scale", "2", "--find-sound", "mib", "--show"});
    const Outcome plain = RunCli({"--tonic", "D", "--scale", "2", "--show"});
    EXPECT_EQ(around.status, 0);
    EXPECT_TRUE(around.out.ends_with(plain.out));
    EXPECT_GT(around.out.size(), plain.out.size());
}

TEST(CliFind, UnreadableNotesAreBadArguments) {
    const std::string hint =
        "une note s'écrit avec les signes du tableau (« -E », « xF », « E »), en lettre "
        "majuscule suivie de # ou b (« Eb », « F## ») ou en nom français (« mib », « fa## », "
        "« ré »), jusqu'à cinq signes";
    const struct {
        std::vector<std::string> args;
        std::string err;
    } table[] = {
        {{"--show", "--find", "C H"}, "armilo-cli: --find : note illisible « H » ; " + hint},
        {{"--find-sound", "fa#b", "--list"},
         "armilo-cli: --find-sound : note illisible « fa#b » ; " + hint},
        {{"--find", ""}, "armilo-cli: --find : aucune note ; " + hint},
        {{"--find=C D E F G A B C"}, "armilo-cli: --find : plus de sept notes (8) ; " + hint},
        {{"--find", "C\x01"}, "armilo-cli: --find : note illisible « C\\x01 » ; " + hint},
    };
    for (const auto& row : table) {
        const Outcome r = RunCli(row.args);
        EXPECT_EQ(r.status, 2) << row.args[0];
        EXPECT_EQ(r.out, "") << row.args[0];
        EXPECT_EQ(r.err, row.err + kSeeHelp);
    }
}

}  // namespace
