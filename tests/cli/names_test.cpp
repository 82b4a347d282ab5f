// --names and --find-name through run(): whole outputs for a few blocks, the checks made before
// any action, and a name's answers against the modes that carry it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "run_cli.h"

namespace {

using armilo::testing::Outcome;
using armilo::testing::RunCli;

TEST(CliNames, OneLineAModeInTheBlocksOrder) {
    const Outcome names =
        RunCli({"--tonic", "A", "--scale", "1", "--scale", "19", "--mode", "VI", "--summary",
                "--table", "1", "--table", "harmone", "--names", "--tsv", "--header"});
    EXPECT_EQ(names.status, 0);
    EXPECT_EQ(names.err, "");
    EXPECT_EQ(
        names.out,
        "mode\tnote\tnom\tautres noms\tname\tForte\tforme primaire\tvecteur\tnuméro\n"
        // A major from its sixth degree: the block starts with the mode chosen.
        "VI\tA\tmineur naturel\téolien / mineur\tnatural minor\t7-35\t0 1 3 5 6 8 "
        "10\t<254361>\t1453\n"
        "VII\tB\tlocrien\t\tlocrian\t7-35\t0 1 3 5 6 8 10\t<254361>\t1387\n"
        "I\tC\tmajeur\tionien\tmajor\t7-35\t0 1 3 5 6 8 10\t<254361>\t2741\n"
        "II\tD\tdorien\t\tdorian\t7-35\t0 1 3 5 6 8 10\t<254361>\t1709\n"
        "III\tE\tphrygien\t\tphrygian\t7-35\t0 1 3 5 6 8 10\t<254361>\t1451\n"
        "IV\tF\tlydien\t\tlydian\t7-35\t0 1 3 5 6 8 10\t<254361>\t2773\n"
        "V\tG\tmixolydien\t\tmixolydian\t7-35\t0 1 3 5 6 8 10\t<254361>\t1717\n"
        // C sharp harmonic minor from its sixth mode, on A.
        "VI\tA\tlydien ♯2\tlydien ♯9\tlydian ♯2\t7-32\t0 1 3 4 6 8 9\t<335442>\t2777\n"
        "VII\t+B\tultralocrien\tsuper-locrien 𝄫7 / super-locrien diminué / locrien ♭4 𝄫7\t"
        "ultralocrian\t7-32\t0 1 3 4 6 8 9\t<335442>\t859\n"
        "I\t+C\tmineur harmonique\téolien ♮7\tharmonic minor\t7-32\t0 1 3 4 6 8 9\t<335442>\t2477\n"
        "II\t+D\tlocrien ♮6\tlocrien ♯6\tlocrian ♮6\t7-32\t0 1 3 4 6 8 9\t<335442>\t1643\n"
        "III\tE\tionien augmenté\tmajeur augmenté / ionien ♯5 / majeur ♯5\tionian augmented\t"
        "7-32\t0 1 3 4 6 8 9\t<335442>\t2869\n"
        "IV\t+F\tdorien ♯4\tmineur roumain / dorien ukrainien\tdorian ♯4\t7-32\t0 1 3 4 6 8 9\t"
        "<335442>\t1741\n"
        "V\t+G\tphrygien dominant\tphrygien majeur / espagnol / phrygien ♮3\tphrygian dominant\t"
        "7-32\t0 1 3 4 6 8 9\t<335442>\t1459\n");
}

TEST(CliNames, ModesWithoutACommonNameHaveTheirSystematicName) {
    const Outcome names =
        RunCli({"--tonic", "D", "--scale", "2", "--summary", "--table", "tonale", "--names"});
    EXPECT_EQ(names.status, 0);
    ASSERT_GT(names.out.size(), 0u);
    // The aligned form: captions, then the first mode of « 02 -2.. », which no reference names.
    const std::string first = names.out.substr(0, names.out.find('\n', names.out.find('\n') + 1));
    EXPECT_EQ(first,
              "mode  note  nom              autres noms  name             Forte  forme primaire  "
              "vecteur   numéro\n"
              "I     D     ionien ♭2                     ionian ♭2        7-30   0 1 2 4 6 8 9   "
              "<343542>  2739");
}

TEST(CliNames, CheckedBeforeAnyAction) {
    const struct {
        std::vector<std::string> args;
        std::string message;
    } kCases[] = {
        {{"--show", "--names"},
         "--names donne les noms des modes d'un bloc de --table : il "
         "manque un --table"},
        {{"--summary", "--table", "1", "--names", "--chords"},
         "--names et --chords remplacent tous deux les lignes de --table : choisir l'un des deux"},
        {{"--show", "--find-name", "dorin"},
         "nom de mode inconnu « dorin » (les plus proches : « dorien », « dorian », "},
        {{"--show", "--find-name", " - "}, "--find-name attend un nom de mode, pas un texte vide"},
    };
    for (const auto& c : kCases) {
        const Outcome outcome = RunCli(c.args);
        EXPECT_EQ(outcome.status, 2) << c.message;
        EXPECT_EQ(outcome.out, "") << c.message;
        EXPECT_EQ(outcome.err.rfind("armilo-cli: " + c.message, 0), 0u) << outcome.err;
        EXPECT_NE(outcome.err.find(" ; voir armilo-cli --help\n"), std::string::npos);
    }
}

TEST(CliFindName, EveryPlaceOfTheNamedModeAsFindPrintsIt) {
    const std::string dorian =
        "famille\tgamme\tmode\ttonique\t1\t2\t3\t4\t5\t6\t7\n"
        "tonice\t01 .00.\tII\tC\tC\tD\t-E\tF\tG\tA\t-B\n"
        "tonice\t01 .00.\tII\tD\tD\tE\tF\tG\tA\tB\tC\n"
        "tonice\t01 .00.\tII\tE\tE\t+F\tG\tA\tB\t+C\tD\n"
        "tonice\t01 .00.\tII\tF\tF\tG\t-A\t-B\tC\tD\t-E\n"
        "tonice\t01 .00.\tII\tG\tG\tA\t-B\tC\tD\tE\tF\n"
        "tonice\t01 .00.\tII\tA\tA\tB\tC\tD\tE\t+F\tG\n"
        "tonice\t01 .00.\tII\tB\tB\t+C\tD\tE\t+F\t+G\tA\n";
    for (const std::string name : {"Dorien", "DORIAN", "dorien"}) {
        const Outcome found = RunCli({"--find-name", name, "--tsv", "--header"});
        EXPECT_EQ(found.status, 0);
        EXPECT_EQ(found.err, "");
        EXPECT_EQ(found.out, dorian) << name;
    }
    // Without --tsv, the boxes: the same as --find of all seven notes would print for that line.
    const Outcome boxes = RunCli({"--find-name", "lydien b7"});
    EXPECT_EQ(boxes.status, 0);
    EXPECT_EQ(boxes.out.substr(0, boxes.out.find('\n')),
              "Mélode  n° 04 -3.. ( IV )  C D E+F G A-B");
    const Outcome same = RunCli({"--find-name", "lydian dominant"});
    EXPECT_EQ(same.out, boxes.out);
}

}  // namespace
