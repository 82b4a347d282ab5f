// armilo-cli through run(): whole outputs and exit statuses.
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <streambuf>
#include <string>
#include <vector>

#include "arguments.h"
#include "catalogue_rows.h"
#include "cli.h"
#include "run_cli.h"
#include "table_text.h"

namespace {

using armilo::testing::Outcome;
using armilo::testing::RunCli;

std::string Lines(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) text += line + "\n";
    return text;
}

const std::string kStartBoxes = Lines({"tonices...", "tonales...", "mélodes...", "médians...",
                                       "domines...", "harmones...", "sensives..."});

// The boxes after a summary on a fresh calculator: the tonice default alone is written.
const std::string kFreshSummary =
    Lines({"Tonice  n° 01 .00. ( I )  C D E F G A B", "tonales...", "mélodes...", "médians...",
           "domines...", "harmones...", "sensives..."});

// "5: diatonie" of tonice after that summary, cell by cell.
const std::string kFreshBlockTsv = Lines({
    "\tI\t.00.\t C\t D\t E\t F\t G\t A\t B", "\t\t\t 1\t 2\t 3\t 4\t 5\t 6\t 7",
    "\tII\t.77.\t D\t E\t F\t G\t A\t B\t C", "\t\t\t 1\t 2\t-3\t 4\t 5\t 6\t-7",
    "\tIII\t.66.\t E\t F\t G\t A\t B\t C\t D", "\t\t\t 1\t-2\t-3\t 4\t 5\t-6\t-7",
    "\tIV\t.55.\t F\t G\t A\t B\t C\t D\t E", "\t\t\t 1\t 2\t 3\t+4\t 5\t 6\t 7",
    "\tV\t.44.\t G\t A\t B\t C\t D\t E\t F", "\t\t\t 1\t 2\t 3\t 4\t 5\t 6\t-7",
    "\tVI\t.33.\t A\t B\t C\t D\t E\t F\t G", "\t\t\t 1\t 2\t-3\t 4\t 5\t-6\t-7",
    "\tVII\t.22.\t B\t C\t D\t E\t F\t G\t A", "\t\t\t 1\t-2\t-3\t 4\t-5\t-6\t-7",
    "\t\t\t\t\t\t\t\t\t",  // the closing row has ten cells too
});

const std::string kConversionMessage = "armilo-cli: 'l' n'est pas une valeur entière correcte\n";

TEST(CliRun, HeaderComesOnceBeforeTheFirstBlock) {
    const Outcome aligned = RunCli({"--table", "1", "--show", "--table", "1", "--table", "1"});
    const Outcome tsv = RunCli({"--show", "--table", "1", "--table", "1", "--tsv"});
    EXPECT_EQ(tsv.out, kFreshSummary + kFreshBlockTsv + kFreshBlockTsv);
    // The table before the summary appends nothing, so the header waits for the next one.
    ASSERT_EQ(aligned.status, 0);
    EXPECT_TRUE(aligned.out.starts_with(kFreshSummary + "8^)  modegré"));
    std::size_t headers = 0;
    for (std::size_t at = aligned.out.find("8^)"); at != std::string::npos;
         at = aligned.out.find("8^)", at + 1)) {
        ++headers;
    }
    EXPECT_EQ(headers, 1u);
    EXPECT_EQ(std::count(aligned.out.begin(), aligned.out.end(), '\n'), 7 + 1 + 2 * 15);
}

// Each TSV line holds the ten cells of the list, the closing row's nine tabs too.
TEST(CliRun, TsvRowsHaveTenCells) {
    const Outcome d =
        RunCli({"--tonic", "D", "--scale", "02", "--summary", "--table", "tonale", "--tsv"});
    EXPECT_EQ(d.status, 0);
    EXPECT_EQ(d.err, "");
    std::istringstream in(d.out);
    std::size_t lines = 0;
    for (std::string line; std::getline(in, line); ++lines) {
        EXPECT_EQ(std::count(line.begin(), line.end(), '\t'), 9) << line;
    }
    EXPECT_EQ(lines, 15u);
    EXPECT_TRUE(d.out.starts_with("\tI\t-2\t D\t-E\t+F\t G\t A\t B\t+C\n")) << d.out;
}

TEST(CliRun, DMinorBlockAndAModeChosenAfterTheSummary) {
    // Mode I chosen after the summary renames the block but keeps mode III's texts.
    const Outcome r =
        RunCli({"--tonic", "D", "--mode", "III", "--scale", "02 -2..", "--show", "--table", "2",
                "--table", "1", "--mode", "I", "--table", "2", "--tsv"});
    ASSERT_EQ(r.status, 0);
    std::vector<std::string> lines;
    std::istringstream in(r.out);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    ASSERT_EQ(lines.size(), 7u + 15 + 15);
    EXPECT_EQ(lines[1], "Tonale  n° 02 -2.. ( III )  D-E F G A-B-C");
    EXPECT_EQ(lines[7], "\tIII\t-7\t D\t-E\t F\t G\t A\t-B\t-C");
    EXPECT_EQ(lines[8], "\t\t\t 1\t-2\t-3\t 4\t 5\t-6\to7");
    EXPECT_EQ(lines[19], "\tII\t-1\t-C\t D\t-E\t F\t G\t A\t-B");
    EXPECT_EQ(lines[20], "\t\t\t 1\t+2\t 3\t+4\t+5\t+6\t 7");
    EXPECT_EQ(lines[21], "\t\t\t\t\t\t\t\t\t");
    EXPECT_EQ(lines[22], "\tI\t-2\t D\t-E\t F\t G\t A\t-B\t-C");
    EXPECT_EQ(lines[23], "\t\t\t 1\t-2\t-3\t 4\t 5\t-6\to7");
}

// Whole runs: arguments, then the exit status and both streams exactly.
struct Example {
    const char* name;
    std::vector<std::string> args;
    int status;
    std::string out;
    std::string err;
};

// Names the case in test listings instead of dumping its bytes.
void PrintTo(const Example& c, std::ostream* os) { *os << c.name; }

const std::string kSeeHelp = " ; voir armilo-cli --help\n";
const std::string kExpectedFamily =
    " (attendu : tonice tonale melode median domine harmone sensive, ou 1 à 7";
const std::string kExpectedMode = " (attendu : I à VII ou 1 à 7";
const std::string kNoSummaryNote =
    "armilo-cli: remarque : --table tonale n'a rien ajouté : aucun « 4: Afficher les gammes » "
    "n'a eu lieu avant (voir --summary)\n";

class CliExamples : public testing::TestWithParam<Example> {};

TEST_P(CliExamples, PrintExactlyThis) {
    const Example& c = GetParam();
    const Outcome r = RunCli(c.args);
    EXPECT_EQ(r.status, c.status);
    EXPECT_EQ(r.out, c.out);
    EXPECT_EQ(r.err, c.err);
}

const Example kExamples[] = {
    {"NoArgumentsShowsTheFreshSummary", {}, 0, kFreshSummary, ""},
    {"ThreeFamiliesOnAInModeVI",
     {"--tonic", "A", "--mode", "VI", "--scale", "04", "--scale", "58", "--scale", "63", "--show"},
     0,
     Lines({"tonices...", "tonales...", "Mélode  n° 04 -3.. ( VI )  A B C D-E F G", "médians...",
            "Domine  n° 58 *5.. ( VI )  A B C-DoEoF*G", "Harmone n° 63 x26- ( VI )  A+B+C^DxExF+G",
            "sensives..."}),
     ""},
    {"FreshBlockAsTsv", {"--show", "--table", "1", "--tsv"}, 0, kFreshSummary + kFreshBlockTsv, ""},
    // "modegré" is seven characters wide, not eight bytes.
    {"FreshBlockAlignedUnderTheHeaders",
     {"--show", "--table", "tonice"},
     0,
     kFreshSummary + Lines({
                         "8^)  modegré  formode  modI  modII  modIII  modIV  modV  modVI  modVII",
                         "     I        .00.       C     D      E       F      G     A      B",
                         "                         1     2      3       4      5     6      7",
                         "     II       .77.       D     E      F       G      A     B      C",
                         "                         1     2     -3       4      5     6     -7",
                         "     III      .66.       E     F      G       A      B     C      D",
                         "                         1    -2     -3       4      5    -6     -7",
                         "     IV       .55.       F     G      A       B      C     D      E",
                         "                         1     2      3      +4      5     6      7",
                         "     V        .44.       G     A      B       C      D     E      F",
                         "                         1     2      3       4      5     6     -7",
                         "     VI       .33.       A     B      C       D      E     F      G",
                         "                         1     2     -3       4      5    -6     -7",
                         "     VII      .22.       B     C      D       E      F     G      A",
                         "                         1    -2     -3       4     -5    -6     -7",
                         "",
                     }),
     ""},
    // --summary is the click without the boxes, so a script reads table rows alone.
    {"SilentSummaryThenRowsAlone",
     {"--summary", "--table", "tonice", "--tsv"},
     0,
     kFreshBlockTsv,
     ""},
    {"SilentSummaryAloneImpliesNoShow", {"--tonic", "D", "--summary"}, 0, "", ""},
    // The captions come once, before the first row printed, not before a table that appends none.
    {"HeaderOnceBeforeTheFirstRow",
     {"--table", "1", "--summary", "--table", "1", "--table", "1", "--tsv", "--header"},
     0,
     "8^)\tmodegré\tformode\tmodI\tmodII\tmodIII\tmodIV\tmodV\tmodVI\tmodVII\n" + kFreshBlockTsv +
         kFreshBlockTsv,
     "armilo-cli: remarque : --table tonice n'a rien ajouté : aucun « 4: Afficher les gammes » "
     "n'a eu lieu avant (voir --summary)\n"},
    {"ConversionErrorIsReportedAndTheRunGoesOn",
     {"--show", "--cancel", "tonale", "--table", "2", "--show"},
     1,
     kFreshSummary + Lines({"Tonice  n° 01 .00. ( I )  C D E F G A B", "Tonale  n° ", "mélodes...",
                            "médians...", "domines...", "harmones...", "sensives..."}),
     kConversionMessage},

    // A group raises its click only when its chosen index changes, and the sensive group has no
    // handler bound. The second "annuler" is the item already chosen: the summary's marker
    // stays and the table appends nothing instead of failing on the label "annuler".
    {"SameItemAgainRaisesNothing",
     {"--cancel", "2", "--show", "--cancel", "2", "--table", "2"},
     0,
     Lines({"Tonice  n° 01 .00. ( I )  C D E F G A B", "Tonale  n° ", "mélodes...", "médians...",
            "domines...", "harmones...", "sensives..."}),
     "armilo-cli: remarque : --table tonale n'a rien ajouté : aucune gamme de cette famille "
     "n'était choisie au dernier « 4: Afficher les gammes »\n"},
    {"ItemChosenAgainAfterAnotherRaises",
     {"--cancel", "2", "--show", "--scale", "2", "--cancel", "2", "--table", "2"},
     1,
     Lines({"Tonice  n° 01 .00. ( I )  C D E F G A B", "Tonale  n° ", "mélodes...", "médians...",
            "domines...", "harmones...", "sensives..."}),
     kConversionMessage},
    {"SensiveCancelIsBoundToNothing", {"--cancel", "sensive", "--show"}, 0, kFreshSummary, ""},
    {"TableBeforeAnySummaryAppendsNothing",
     {"--scale", "02", "--table", "2"},
     0,
     "",
     kNoSummaryNote},
    {"CancelledAfterTheSummaryFails",
     {"--scale", "3", "--show", "--cancel", "2", "--table", "tonale", "--tsv"},
     1,
     Lines({"tonices...", "Tonale  n° 03 +2.. ( I )  C+D E F G A B", "mélodes...", "médians...",
            "domines...", "harmones...", "sensives..."}),
     kConversionMessage},

    // Bad arguments: status 2, nothing on stdout, every bad argument named.
    {"UnknownOption",
     {"--frobnicate"},
     2,
     "",
     "armilo-cli: option inconnue « --frobnicate »" + kSeeHelp},
    {"UnknownShortOption", {"-x"}, 2, "", "armilo-cli: option inconnue « -x »" + kSeeHelp},
    {"Operand", {"C"}, 2, "", "armilo-cli: argument inattendu « C »" + kSeeHelp},
    {"LoneDash", {"-"}, 2, "", "armilo-cli: argument inattendu « - »" + kSeeHelp},
    {"UnknownTonic",
     {"--tonic", "H"},
     2,
     "",
     "armilo-cli: tonique inconnue « H » (attendu : C D E F G A B)" + kSeeHelp},
    {"LowerCaseTonic",
     {"--tonic", "c"},
     2,
     "",
     "armilo-cli: tonique inconnue « c » (attendu : C D E F G A B ; les lettres s'écrivent en "
     "majuscule : « C »)" +
         kSeeHelp},
    {"TonicIsAValueEvenWithADash",
     {"--tonic", "-h"},
     2,
     "",
     "armilo-cli: tonique inconnue « -h » (attendu : C D E F G A B)" + kSeeHelp},
    {"UnknownMode",
     {"--mode", "VIII"},
     2,
     "",
     "armilo-cli: mode inconnu « VIII »" + kExpectedMode + ")" + kSeeHelp},
    {"ModeZero",
     {"--mode", "0"},
     2,
     "",
     "armilo-cli: mode inconnu « 0 »" + kExpectedMode + ")" + kSeeHelp},
    {"ModeWithTwoLeadingZeros",
     {"--mode", "003"},
     2,
     "",
     "armilo-cli: mode inconnu « 003 »" + kExpectedMode + ")" + kSeeHelp},
    {"LowerCaseMode",
     {"--mode", "ii"},
     2,
     "",
     "armilo-cli: mode inconnu « ii »" + kExpectedMode +
         " ; les modes s'écrivent en majuscules : « II »)" + kSeeHelp},
    {"OptionNameAsModeValue",
     {"--mode", "--show"},
     2,
     "",
     "armilo-cli: mode inconnu « --show »" + kExpectedMode + ")" + kSeeHelp},
    {"UnknownScaleNumber",
     {"--scale", "67"},
     2,
     "",
     "armilo-cli: gamme inconnue « 67 » (attendu : un libellé ou un numéro de 1 à 66, voir "
     "--list)" +
         kSeeHelp},
    {"CancelIsNoScale",
     {"--scale", "annuler"},
     2,
     "",
     "armilo-cli: gamme inconnue « annuler » (attendu : un libellé ou un numéro de 1 à 66, voir "
     "--list)" +
         kSeeHelp},
    {"UnknownFamily",
     {"--cancel", "mineur"},
     2,
     "",
     "armilo-cli: famille inconnue « mineur »" + kExpectedFamily + ")" + kSeeHelp},
    {"FamilyNumberTooLarge",
     {"--table", "8"},
     2,
     "",
     "armilo-cli: famille inconnue « 8 »" + kExpectedFamily + ")" + kSeeHelp},
    {"UpperCaseFamily",
     {"--table", "TONALE"},
     2,
     "",
     "armilo-cli: famille inconnue « TONALE »" + kExpectedFamily +
         " ; les familles s'écrivent en minuscules : « tonale »)" + kSeeHelp},
    {"MissingValue",
     {"--show", "--tonic"},
     2,
     "",
     "armilo-cli: valeur manquante après « --tonic »" + kSeeHelp},
    {"ValueOnASwitch",
     {"--show=yes"},
     2,
     "",
     "armilo-cli: l'option « --show » ne prend pas de valeur" + kSeeHelp},
    {"DoubleDashEndsTheOptions",
     {"--show", "--", "--show"},
     2,
     "",
     "armilo-cli: argument inattendu « --show »" + kSeeHelp},
    {"BytesThatAreNotUtf8AreEscaped",
     {"--tonic", "\xff\xc3(\x1b[2J", "--table", "é"},
     2,
     "",
     "armilo-cli: tonique inconnue « \\xff\\xc3(\\x1b[2J » (attendu : C D E F G A B)" + kSeeHelp +
         "armilo-cli: famille inconnue « é »" + kExpectedFamily + ")" + kSeeHelp},
    // DEL and a UTF-16 surrogate written as UTF-8 are no text to print as they stand.
    {"DelAndSurrogateAreEscaped",
     {"--tonic", "\x7f", "--mode", "\xed\xa0\x80"},
     2,
     "",
     "armilo-cli: tonique inconnue « \\x7f » (attendu : C D E F G A B)" + kSeeHelp +
         "armilo-cli: mode inconnu « \\xed\\xa0\\x80 »" + kExpectedMode + ")" + kSeeHelp},
    // An empty name is not "no file": it is refused, not ignored.
    {"EmptyFileNames",
     {"--table", "1", "--midi", "", "--wav="},
     2,
     "",
     "armilo-cli: « --midi » attend un nom de fichier, pas un texte vide" + kSeeHelp +
         "armilo-cli: « --wav » attend un nom de fichier, pas un texte vide" + kSeeHelp},
    {"HeaderWithoutTsv",
     {"--table", "1", "--header"},
     2,
     "",
     "armilo-cli: « --header » va avec « --tsv » : il manque « --tsv »" + kSeeHelp},
    {"EveryBadArgumentNamedAndNothingRuns",
     {"--show", "--tonic", "H", "--table", "1", "--mode", "8"},
     2,
     "",
     "armilo-cli: tonique inconnue « H » (attendu : C D E F G A B)" + kSeeHelp +
         "armilo-cli: mode inconnu « 8 »" + kExpectedMode + ")" + kSeeHelp},
    // D Eb F# G A B C#, mode I of « 02 -2.. »: on Eb the augmented triad, on C# the
    // diminished third over the diminished fifth. Captions once, before the first block.
    {"ChordsOfTheChosenModeInSevenCells",
     {"--tonic", "D", "--scale", "02", "--summary", "--table", "tonale", "--chords", "--tsv",
      "--header", "--mode", "V", "--table", "2"},
     0,
     Lines({"degré\ttriade\tnotes de la triade\tnom de la triade\tseptième\tnotes de la "
            "septième\tnom de la septième",
            "I\tD\tD +F A\tparfait majeur\tDmaj7\tD +F A +C\tseptième majeure",
            "II\tEbaug\t-E G B\tquinte augmentée\tEbaugMaj7\t-E G B D\taugmenté septième "
            "majeure",
            "III\tF#m\t+F A +C\tparfait mineur\tF#(3m 5J 7d)\t+F A +C -E\ttierce mineure, "
            "quinte juste, septième diminuée",
            "IV\tG\tG B D\tparfait majeur\tGmaj7\tG B D +F\tseptième majeure",
            "V\tA(3M 5d)\tA +C -E\ttierce majeure, quinte diminuée\tA(3M 5d 7m)\tA +C -E "
            "G\ttierce majeure, quinte diminuée, septième mineure",
            "VI\tBm\tB D +F\tparfait mineur\tBm7\tB D +F A\tmineur septième",
            "VII\tC#(3d 5d)\t+C -E G\ttierce diminuée, quinte diminuée\tC#(3d 5d 7m)\t+C -E "
            "G B\ttierce diminuée, quinte diminuée, septième mineure",
            // A mode chosen after the summary renames the block's first row but keeps its
            // notes, and the chords follow the notes, as the table does.
            "I\tD\tD +F A\tparfait majeur\tDmaj7\tD +F A +C\tseptième majeure",
            "II\tEbaug\t-E G B\tquinte augmentée\tEbaugMaj7\t-E G B D\taugmenté septième "
            "majeure",
            "III\tF#m\t+F A +C\tparfait mineur\tF#(3m 5J 7d)\t+F A +C -E\ttierce mineure, "
            "quinte juste, septième diminuée",
            "IV\tG\tG B D\tparfait majeur\tGmaj7\tG B D +F\tseptième majeure",
            "V\tA(3M 5d)\tA +C -E\ttierce majeure, quinte diminuée\tA(3M 5d 7m)\tA +C -E "
            "G\ttierce majeure, quinte diminuée, septième mineure",
            "VI\tBm\tB D +F\tparfait mineur\tBm7\tB D +F A\tmineur septième",
            "VII\tC#(3d 5d)\t+C -E G\ttierce diminuée, quinte diminuée\tC#(3d 5d 7m)\t+C -E "
            "G B\ttierce diminuée, quinte diminuée, septième mineure"}),
     ""},
    {"ChordsWithoutATable",
     {"--show", "--chords"},
     2,
     "",
     "armilo-cli: --chords donne les accords d'un bloc de --table : il manque un --table" +
         kSeeHelp},
    {"ChordsOfABlockWithNothingToShow",
     {"--table", "tonale", "--summary", "--scale", "2", "--table", "tonale", "--chords"},
     0,
     "",
     kNoSummaryNote +
         "armilo-cli: remarque : --table tonale a ajouté des lignes sans notes : la gamme de cette "
         "famille a été choisie après le dernier « 4: Afficher les gammes » (voir --summary)\n"
         "armilo-cli: remarque : --chords : le mode I n'a pas de notes au dernier « 4: Afficher "
         "les gammes » : pas d'accords\n"},
    // The fretboard of the block's first mode: the mode's own spelling on every fret, the
    // re-entrant ukulele in its written order, doubly signed notes on the open strings.
    {"FretboardOfAReEntrantTuning",
     {"--tonic", "D", "--scale", "02", "--summary", "--table", "tonale", "--fretboard",
      "G4 C4 E4 A4", "--frets", "5", "--tsv", "--header"},
     0,
     Lines({"corde\t0\t1\t2\t3\t4\t5", "G4\tG\t\tA\t\tB\t", "C4\t\t+C\tD\t-E\t\t",
            "E4\t\t\t+F\tG\t\tA", "A4\tA\t\tB\t\t+C\tD"}),
     ""},
    {"FretboardWithDoubleSigns",
     {"--tonic", "E", "--mode", "IV", "--scale", "64", "--summary", "--table", "tonale",
      "--fretboard", "basse", "--frets", "4", "--tsv"},
     0,
     Lines({"E1\tE\tF\t-G\t\t-A", "A1\toB\t\t\t\t", "D2\txC\t+D\tE\tF\t-G", "G2\t\t-A\toB\t\t"}),
     ""},
    {"FretboardAligned",
     {"--tonic", "D", "--mode", "III", "--scale", "02", "--summary", "--table", "tonale",
      "--fretboard", "dropd", "--frets", "3"},
     0,
     Lines({"corde  0   1   2   3", "D2     D   -E      F", "A2     A   -B  -C",
            "D3     D   -E      F", "G3     G       A   -B", "B3     -C          D",
            "E4         F       G"}),
     ""},
    {"FretboardRefusals",
     {"--table", "1", "--fretboard", "E2,A", "--frets", "25"},
     2,
     "",
     "armilo-cli: --fretboard : la note « A » n'a pas d'octave (« A2 ») ; octaves "
     "scientifiques : C4 est le do central, do3 en numérotation française" +
         kSeeHelp + "armilo-cli: --frets « 25 » : attendu un nombre de cases de 1 à 24" + kSeeHelp},
    {"FretboardNeedsATableAndNoChords",
     {"--show", "--chords", "--fretboard", "guitare", "--frets", "0"},
     2,
     "",
     "armilo-cli: --chords donne les accords d'un bloc de --table : il manque un --table" +
         kSeeHelp +
         "armilo-cli: --fretboard remplace, comme --chords et --names, les lignes de --table : "
         "choisir l'un des trois" +
         kSeeHelp + "armilo-cli: --frets « 0 » : attendu un nombre de cases de 1 à 24" + kSeeHelp +
         "armilo-cli: --fretboard donne le manche d'un bloc de --table : il manque un --table" +
         kSeeHelp},
    {"FretsWithoutAFretboard",
     {"--table", "1", "--frets", "5"},
     2,
     "",
     "armilo-cli: --frets va avec --fretboard : il manque --fretboard" + kSeeHelp},
    {"FretboardOfUnreadableNotes",
     {"--table", "1", "--fretboard", "E2 A2 guitar"},
     2,
     "",
     "armilo-cli: --fretboard : « guitar » n'est ni un accordage (guitare, guitare7, basse, "
     "basse5, ukulele, mandoline, violon, alto, violoncelle, openD, dadgad, dropD) ni une note "
     "avec son octave (« E2 », « -B1 », « mib2 », « ré3 ») ; une note s'écrit avec les signes du "
     "tableau (« -E », « xF », « E »), en lettre majuscule suivie de # ou b (« Eb », « F## ») ou "
     "en nom français (« mib », « fa## », « ré »), jusqu'à cinq signes ; octaves scientifiques : "
     "C4 est le do central, do3 en numérotation française" +
         kSeeHelp},
};

INSTANTIATE_TEST_SUITE_P(CliRun, CliExamples, testing::ValuesIn(kExamples),
                         [](const auto& param) { return std::string(param.param.name); });

// Signs of every width, « +^G » among them, keep a column's letters and numbers under each
// other, and the aligned cells are the TSV cells.
TEST(CliRun, AlignedDegreesStayInTheirColumns) {
    const std::vector<std::string> clicks = {"--tonic", "E",         "--mode",  "IV",     "--scale",
                                             "57",      "--summary", "--table", "harmone"};
    std::vector<std::string> tsvClicks = clicks;
    tsvClicks.push_back("--tsv");
    const Outcome aligned = RunCli(clicks);
    const Outcome tsv = RunCli(tsvClicks);
    ASSERT_EQ(aligned.status, 0);
    ASSERT_NE(tsv.out.find("+^G"), std::string::npos);
    std::istringstream lines(aligned.out), cells(tsv.out);
    std::string line, row;
    std::getline(lines, line);      // the header
    std::vector<std::size_t> ends;  // where each degree column's texts end, from the first row
    while (std::getline(lines, line) && std::getline(cells, row)) {
        std::vector<std::string> expected;
        std::istringstream split(row);
        for (std::string cell; std::getline(split, cell, '\t');) expected.push_back(cell);
        if (line.empty()) continue;                              // the closing row
        std::vector<std::pair<std::string, std::size_t>> words;  // text, end column
        for (std::size_t at = line.find_first_not_of(' '); at != std::string::npos;) {
            const std::size_t end = std::min(line.find(' ', at), line.size());
            words.emplace_back(line.substr(at, end - at), end);
            at = line.find_first_not_of(' ', end);
        }
        ASSERT_GE(words.size(), 7u) << line;
        words.erase(words.begin(), words.end() - 7);
        if (ends.empty()) {
            for (const auto& word : words) ends.push_back(word.second);
        }
        ASSERT_EQ(expected.size(), 10u) << row;
        for (std::size_t d = 0; d < 7; ++d) {
            const std::string& cell = expected[3 + d];
            EXPECT_EQ(words[d].first, cell.substr(cell.find_first_not_of(' '))) << line;
            EXPECT_EQ(words[d].second, ends[d]) << line;
        }
    }
}

// The aligned chord lines are the TSV cells, each column starting where its caption does.
TEST(CliRun, AlignedChordsAreTheTsvCellsInColumns) {
    for (const char* tonic : {"C", "F", "B"}) {
        const std::vector<std::string> args = {"--tonic",   tonic,     "--scale", "66",
                                               "--summary", "--table", "domine",  "--chords"};
        std::vector<std::string> tsvArgs = args;
        tsvArgs.insert(tsvArgs.end(), {"--tsv", "--header"});
        const Outcome aligned = RunCli(args);
        const Outcome tsv = RunCli(tsvArgs);
        ASSERT_EQ(aligned.status, 0);
        std::istringstream alignedLines(aligned.out), tsvLines(tsv.out);
        std::string a, t;
        std::vector<std::size_t> captionStarts;
        std::size_t lines = 0;
        while (std::getline(tsvLines, t)) {
            ASSERT_TRUE(std::getline(alignedLines, a));
            ++lines;
            // No cell holds two blanks in a row, so two blanks or more part two cells.
            std::string cells;
            std::vector<std::size_t> starts;
            for (std::size_t at = 0; at < a.size();) {
                const std::size_t gap = a.find("  ", at);
                if (!starts.empty()) cells += '\t';
                starts.push_back(armilo::CharacterCount(a.substr(0, at)));
                cells += a.substr(at, gap - at);
                at = gap == std::string::npos ? a.size() : a.find_first_not_of(' ', gap);
            }
            EXPECT_EQ(cells, t);
            if (captionStarts.empty()) captionStarts = starts;
            EXPECT_EQ(starts, captionStarts) << a;
        }
        EXPECT_EQ(lines, 8u);
        EXPECT_FALSE(std::getline(alignedLines, a));
    }
}

// Every spelling of a value names the same item.
TEST(CliRun, ValueSpellingsAreEquivalent) {
    const std::vector<std::pair<std::vector<std::string>, std::vector<std::string>>> pairs = {
        {{"--mode", "VI"}, {"--mode", "6"}},
        {{"--mode", "VII"}, {"--mode=7"}},
        {{"--tonic", "B"}, {"--tonic=B"}},
        {{"--scale", "04 -3.."}, {"--scale", "4"}},
        {{"--scale", "66 o45x"}, {"--scale=66"}},
        {{"--scale", "05 -5..", "--cancel", "domine"}, {"--scale", "05", "--cancel", "5"}},
        // A leading zero, as scale numbers have one.
        {{"--mode", "III"}, {"--mode", "03"}},
        {{"--cancel", "tonale"}, {"--cancel", "02"}},
        {{"--show", "--table", "tonice"}, {"--show", "--table=01"}},
    };
    for (const auto& [a, b] : pairs) {
        const Outcome ra = RunCli(a);
        const Outcome rb = RunCli(b);
        EXPECT_EQ(ra.status, 0) << a[0];
        EXPECT_EQ(ra.out, rb.out) << a[0] << " " << a[1];
        EXPECT_NE(ra.out, kFreshSummary) << a[0] << " " << a[1];
    }
}

TEST(CliRun, ListPrintsTheCatalogueAndNoSummary) {
    // The stored catalogue row by row: family, label and pattern of every scale, in item order.
    std::string catalogue;
    for (const armilo::testing::CatalogueRow& row : armilo::testing::kCatalogueRows) {
        if (row.label == "annuler") continue;
        catalogue += std::string(row.familyName) + "\t" + std::string(row.label) + "\t" +
                     std::string(row.pattern) + "\n";
    }
    const Outcome r = RunCli({"--list"});
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.err, "");
    EXPECT_EQ(r.out, catalogue);

    // Among actions it prints at its place.
    const Outcome mixed = RunCli({"--show", "--list", "--tonic", "G", "--show"});
    EXPECT_TRUE(mixed.out.starts_with(kFreshSummary + "tonice\t01 .00.\t1101110\n"));
    EXPECT_TRUE(mixed.out.ends_with(r.out + "Tonice  n° 01 .00. ( I )  G A B C D E+F\n" +
                                    kStartBoxes.substr(kStartBoxes.find('\n') + 1)));
}

TEST(CliRun, HelpAndVersionWinOverEverythingElse) {
    const Outcome help = RunCli({"--help"});
    EXPECT_EQ(help.status, 0);
    EXPECT_EQ(help.err, "");
    EXPECT_TRUE(help.out.starts_with("Usage : armilo-cli"));
    EXPECT_EQ(RunCli({"--tonic", "H", "--show", "-h"}).out, help.out);
    EXPECT_EQ(RunCli({"--version", "--help"}).out, help.out);

    const Outcome version = RunCli({"--mode", "VIII", "--version"});
    EXPECT_EQ(version.status, 0);
    EXPECT_EQ(version.out, std::string("armilo-cli ") + ARMILO_VERSION + "\n");
    EXPECT_EQ(version.err, "");
}

// The help lists every option of the table, fits a terminal of 80 columns, and names the boxes
// as the window shows them.
TEST(CliRun, HelpCoversTheOptionTableInEightyColumns) {
    const std::string help = RunCli({"--help"}).out;
    for (const armilo::cli::OptionEntry& option : armilo::cli::Options()) {
        EXPECT_NE(help.find("  " + std::string(option.name)), std::string::npos) << option.name;
        EXPECT_EQ(option.help.find('\n'), std::string_view::npos) << option.name;
    }
    std::istringstream in(help);
    for (std::string line; std::getline(in, line);) {
        EXPECT_LE(armilo::CharacterCount(line), 80u) << line;
        EXPECT_EQ(line.find_last_not_of(' ') + 1, line.size()) << "trailing blank: " << line;
        EXPECT_EQ(line.find('{'), std::string::npos) << "unfilled field: " << line;
    }
    // Read as one line, wrapping aside.
    std::string flat;
    for (const char c : help) {
        if (c == '\n' || (c == ' ' && !flat.empty() && flat.back() == ' ')) {
            if (flat.back() != ' ') flat += ' ';
        } else {
            flat += c;
        }
    }
    EXPECT_NE(flat.find("une par ligne : tonices, tonales, mélodes, médians, domines, harmones, "
                        "sensives"),
              std::string::npos);
    EXPECT_NE(help.find("tonice tonale melode median domine harmone sensive, ou 1 à 7"),
              std::string::npos);
    EXPECT_EQ(help.find("Edit"), std::string::npos);
    EXPECT_NE(help.find("\n  3  écriture impossible sur la sortie standard"), std::string::npos);
}

// A stream that refuses every byte, as a full disk does.
class FullBuffer : public std::streambuf {
  protected:
    int_type overflow(int_type) override { return traits_type::eof(); }
    std::streamsize xsputn(const char*, std::streamsize) override { return 0; }
};

TEST(CliRun, WriteErrorOnStdoutIsStatusThree) {
    for (const std::vector<std::string>& args : {std::vector<std::string>{"--list"},
                                                 {"--help"},
                                                 {"--show", "--cancel", "2", "--table", "2"}}) {
        FullBuffer full;
        std::ostream out(&full);
        std::ostringstream err;
        EXPECT_EQ(armilo::cli::run(args, out, err), 3) << args[0];
        EXPECT_TRUE(err.str().ends_with("armilo-cli: écriture impossible sur la sortie standard\n"))
            << err.str();
    }
    // Nothing to write is no write error.
    FullBuffer full;
    std::ostream out(&full);
    std::ostringstream err;
    EXPECT_EQ(armilo::cli::run(std::vector<std::string>{"--summary"}, out, err), 0);
}

}  // namespace
