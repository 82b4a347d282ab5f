// --exercise through run(): bad values refused before anything, the TSV cells against the
// search and the chords the other options print, and the series' sound written whole.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "exercises/exercise.h"
#include "exercises/question_sound.h"
#include "run_cli.h"
#include "sound/midi_file.h"
#include "write_targets.h"

namespace {

using armilo::testing::Outcome;
using armilo::testing::RunCli;
using armilo::testing::Split;
using armilo::testing::TempFolder;

TEST(CliExercise, BadValuesStopEverythingWithStatusTwo) {
    TempFolder folder;
    const std::string midi = folder.file("serie.mid");
    const struct {
        std::vector<std::string> args;
        std::string message;
    } table[] = {
        {{"--exercise", "dicter"}, "exercice inconnu « dicter »"},
        {{"--exercise", "ecrire", "--count", "0"}, "nombre de questions invalide « 0 »"},
        {{"--exercise", "ecrire", "--count", "101"}, "(attendu : 1 à 100)"},
        {{"--exercise", "ecrire", "--count", "5x"}, "« 5x »"},
        {{"--exercise", "ecrire", "--seed", "-1"}, "graine invalide « -1 »"},
        {{"--exercise", "ecrire", "--seed", "4294967296"}, "graine invalide"},
        {{"--exercise", "ecrire", "--signs", "6"}, "nombre de signes invalide « 6 »"},
        {{"--exercise", "ecrire", "--families", "tonale,jazz"}, "famille inconnue « jazz »"},
        {{"--exercise", "ecrire", "--families", ","}, "au moins une famille"},
        {{"--exercise", "ecrire", "--tonics", "C,H"}, "tonique inconnue « H »"},
        {{"--exercise", "ecrire", "--families", "sensive", "--signs", "1"}, "aucun mode de"},
        {{"--exercise", "ecrire", "--prelude", "bourdon"}, "vont avec --exercise entendre"},
        {{"--exercise", "entendre", "--prelude", "tambour"}, "--prelude inconnu « tambour »"},
        {{"--exercise", "ecrire", "--tonic", "D"}, "sans action sur la calculette"},
        {{"--exercise", "ecrire", "--table", "1", "--midi", midi}, "sans action"},
        {{"--count", "5"}, "--count va avec --exercise"},
        {{"--exercise", "ecrire", "--musicxml", folder.file("x.musicxml")}, "pas une série"},
        {{"--exercise", "ecrire", "--midi", folder.path}, "est un dossier"},
    };
    for (const auto& row : table) {
        const Outcome outcome = RunCli(row.args);
        EXPECT_EQ(outcome.status, 2) << outcome.err;
        EXPECT_EQ(outcome.out, "") << row.message;
        EXPECT_NE(outcome.err.find(row.message), std::string::npos) << outcome.err;
        EXPECT_NE(outcome.err.find("voir armilo-cli --help"), std::string::npos) << outcome.err;
    }
    EXPECT_TRUE(folder.names().empty());
}

TEST(CliExercise, TextIsTheQuestionsThenTheAnswersAndTheSeedNamesIt) {
    const std::vector<std::string> args = {"--exercise", "ecrire", "--count", "3",
                                           "--seed",     "42",     "--signs", "2"};
    const Outcome first = RunCli(args);
    ASSERT_EQ(first.status, 0) << first.err;
    EXPECT_EQ(first.out, RunCli(args).out);
    EXPECT_EQ(first.out,
              "Écrire le mode : 3 questions, graine 42, toutes les familles, toutes les toniques, "
              "jusqu'à 2 signes par note\n\n"
              "Questions :\n"
              "  1. Écrivez le mode II de median 50 o4.. sur fa.\n"
              "  2. Écrivez le mode VI de melode 08 -23. sur mi.\n"
              "  3. Écrivez le mode V de domine 10 -25+ sur sol.\n\n"
              "Réponses :\n"
              "  1. fa sol♭ la𝄫 si do♯ ré♯ mi\n"
              "  2. mi fa♯ sol la♭ si♭ do ré\n"
              "  3. sol la♭ si♭ do♭ ré𝄫 mi♭ fa♭\n");
    // Without --seed a seed is drawn and shown: the TSV says it on stderr.
    const Outcome drawn = RunCli({"--exercise", "accord", "--tsv"});
    EXPECT_EQ(drawn.status, 0);
    EXPECT_EQ(Split(drawn.out, '\n').size(), 10u);
    EXPECT_NE(drawn.err.find("remarque : --exercise : graine "), std::string::npos);
}

// Each kind's cells hold what --table, --chords and --find write for the same scale, mode and
// tonic.
TEST(CliExercise, TsvCellsAgreeWithTheTableTheChordsAndTheSearch) {
    for (const std::string kind : {"ecrire", "entendre"}) {
        const Outcome series =
            RunCli({"--exercise", kind, "--count", "8", "--seed", "5", "--tsv", "--header"});
        ASSERT_EQ(series.status, 0) << series.err;
        const auto lines = Split(series.out, '\n');
        ASSERT_EQ(lines.size(), 9u);
        EXPECT_EQ(lines[0], "exercice\tfamille\tgamme\tmode\ttonique\t1\t2\t3\t4\t5\t6\t7");
        for (std::size_t i = 1; i < lines.size(); ++i) {
            const auto cells = Split(lines[i], '\t');
            ASSERT_EQ(cells.size(), 12u) << lines[i];
            EXPECT_EQ(cells[0], kind);
            // The block's first row is the mode asked for: its seven notes.
            const Outcome table = RunCli({"--tonic", cells[4], "--mode", cells[3], "--scale",
                                          cells[2], "--summary", "--table", cells[1], "--tsv"});
            const auto row = Split(Split(table.out, '\n')[0], '\t');
            ASSERT_EQ(row.size(), 10u);
            for (std::size_t n = 0; n < 7; ++n) {
                std::string note = row[3 + n];
                if (note.starts_with(' ')) note.erase(0, 1);
                EXPECT_EQ(cells[5 + n], note) << lines[i];
            }
        }
    }
    const Outcome chords = RunCli({"--exercise", "accord", "--count", "8", "--seed", "6", "--tsv"});
    ASSERT_EQ(chords.status, 0) << chords.err;
    for (const std::string& line : Split(chords.out, '\n')) {
        const auto cells = Split(line, '\t');
        ASSERT_EQ(cells.size(), 9u) << line;
        const Outcome listed = RunCli({"--tonic", cells[4], "--mode", cells[3], "--scale", cells[2],
                                       "--summary", "--table", cells[1], "--chords", "--tsv"});
        bool seen = false;
        for (const std::string& degree : Split(listed.out, '\n')) {
            const auto c = Split(degree, '\t');
            if (c.size() != 7 || c[0] != cells[5]) continue;
            seen = true;
            const bool seventh = cells[6] == "septième";
            EXPECT_TRUE(seventh || cells[6] == "triade") << line;
            EXPECT_EQ(cells[7], c[seventh ? 5 : 2]) << line;
            EXPECT_EQ(cells[8], c[seventh ? 4 : 1]) << line;
        }
        EXPECT_TRUE(seen) << line;
    }
    const Outcome found = RunCli({"--exercise", "trouver", "--count", "8", "--seed", "7", "--tsv"});
    ASSERT_EQ(found.status, 0) << found.err;
    for (const std::string& line : Split(found.out, '\n')) {
        const auto cells = Split(line, '\t');
        ASSERT_EQ(cells.size(), 12u) << line;
        std::string notes;
        for (std::size_t n = 1; n <= 7; ++n) notes += cells[n] + " ";
        const Outcome search = RunCli({"--find", notes, "--tsv"});
        const auto first = Split(Split(search.out, '\n')[0], '\t');
        ASSERT_EQ(first.size(), 11u) << notes;
        EXPECT_EQ(std::vector<std::string>(cells.begin() + 8, cells.end()),
                  std::vector<std::string>(first.begin(), first.begin() + 4))
            << line;
    }
}

TEST(CliExercise, MidiOfASeriesIsItsQuestionsPlayedInOrder) {
    TempFolder folder;
    const std::string midi = folder.file("serie.mid");
    const Outcome outcome = RunCli({"--exercise", "entendre", "--count", "4", "--seed", "9",
                                    "--prelude", "cadence", "--midi", midi});
    ASSERT_EQ(outcome.status, 0) << outcome.err;
    armilo::SeriesOptions options;
    options.kind = armilo::ExerciseKind::Hear;
    options.count = 4;
    options.seed = 9;
    options.prelude = armilo::HearPrelude::Cadence;
    std::ifstream in(midi, std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(in), {}};
    EXPECT_EQ(bytes,
              armilo::sound::MidiFileBytes(armilo::SeriesSound(armilo::DrawSeries(options))));
}

}  // namespace
