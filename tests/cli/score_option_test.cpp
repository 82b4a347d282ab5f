// --musicxml through run(): checked before anything runs, the score of the last block written
// whole, an earlier file kept when there is nothing to write.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "cli.h"
#include "clicks.h"
#include "files/lilypond.h"
#include "files/musicxml.h"
#include "run_cli.h"
#include "write_targets.h"

namespace {

namespace fs = std::filesystem;

using armilo::testing::Outcome;
using armilo::testing::RunCli;

using armilo::testing::TempFolder;

std::string Contents(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

TEST(ScoreOption, BadTargetsStopEverythingWithStatusTwo) {
    TempFolder folder;
    const struct {
        std::vector<std::string> args;
        std::string message;
    } table[] = {
        {{"--show", "--musicxml", folder.file("m.musicxml")}, "il manque un --table"},
        {{"--table", "1", "--musicxml", folder.path}, "est un dossier, pas un fichier"},
        {{"--table", "1", "--musicxml", folder.file("none/m.musicxml")}, "n'existe pas"},
        {{"--table", "1", "--musicxml"}, "valeur manquante après « --musicxml »"},
        {{"--show", "--lilypond", folder.file("m.ly")}, "--lilypond écrit le dernier bloc"},
        {{"--table", "1", "--lilypond", folder.path}, "est un dossier, pas un fichier"},
        {{"--table", "1", "--musicxml", folder.file("m.musicxml"), "--spelling", "Lisible"},
         "orthographe inconnue « Lisible » (attendu : exacte lisible)"},
        // The LilyPond source is always readable: --spelling is for --musicxml alone.
        {{"--table", "1", "--lilypond", folder.file("m.ly"), "--spelling", "exacte"},
         "« --spelling » va avec « --musicxml »"},
    };
    for (const auto& row : table) {
        const Outcome outcome = RunCli(row.args);
        EXPECT_EQ(outcome.status, 2) << row.message;
        EXPECT_EQ(outcome.out, "") << row.message;
        EXPECT_NE(outcome.err.find(row.message), std::string::npos) << outcome.err;
        EXPECT_NE(outcome.err.find("voir armilo-cli --help"), std::string::npos) << outcome.err;
    }
    EXPECT_EQ(folder.names().size(), 0u);
}

TEST(ScoreOption, TheLastBlockReplacesAnEarlierFile) {
    TempFolder folder;
    const std::string file = folder.file("modes.musicxml");
    std::ofstream(file) << "earlier";
    const std::vector<std::string> clicks = {
        "--tonic", "D", "--mode", "III", "--scale", "2", "--show", "--table", "1", "--table", "2"};
    std::vector<std::string> args = clicks;
    args.insert(args.end(), {"--musicxml", file});
    const Outcome outcome = RunCli(args);
    EXPECT_EQ(outcome.status, 0) << outcome.err;
    EXPECT_EQ(outcome.out, RunCli(clicks).out);
    EXPECT_EQ(outcome.err, RunCli(clicks).err);

    armilo::testing::Clicks c;
    c.tonic("D");
    c.mode(3);
    c.scale("02 -2..");
    c.show();
    const std::vector<armilo::ScoreBlock> block = {
        {"tonale 02 -2.. sur D", c.modes(1), "Tonale n° 02 sur ré"}};
    EXPECT_EQ(Contents(file), armilo::MusicXmlScore(block));
    EXPECT_EQ(folder.names().size(), 1u);
}

TEST(ScoreOption, TheReadableSpellingAndTheLilyPondSource) {
    TempFolder folder;
    const std::string musicXml = folder.file("modes.musicxml");
    const std::string lilyPond = folder.file("modes.ly");
    const Outcome outcome =
        RunCli({"--tonic", "E", "--mode", "IV", "--scale", "66", "--summary", "--table", "domine",
                "--spelling=lisible", "--musicxml", musicXml, "--lilypond", lilyPond});
    EXPECT_EQ(outcome.status, 0) << outcome.err;
    EXPECT_EQ(outcome.err, "");

    armilo::testing::Clicks c;
    c.tonic("E");
    c.mode(4);
    c.scale("66 o45x");
    c.show();
    const std::vector<armilo::ScoreBlock> block = {
        {"domine 66 o45x sur E", c.modes(4), "Domine n° 66 sur mi"}};
    EXPECT_EQ(Contents(musicXml), armilo::MusicXmlScore(block, armilo::ScoreSpelling::Readable));
    EXPECT_NE(Contents(musicXml), armilo::MusicXmlScore(block));
    EXPECT_EQ(Contents(lilyPond), armilo::LilyPondScore(block));
}

TEST(ScoreOption, NoModeToWriteLeavesTheEarlierFileAsItWas) {
    TempFolder folder;
    const std::string file = folder.file("modes.musicxml");
    const struct {
        std::vector<std::string> args;
        int status;
        std::string message;
    } table[] = {
        // The summary gave the tonale family no scale.
        {{"--show", "--table", "1", "--table", "2"}, 3, "aucun mode à écrire"},
        // « annuler » after the summary: the block's button raises the conversion error.
        {{"--scale", "2", "--summary", "--cancel", "2", "--table", "2"},
         3,
         "n'est pas une valeur entière correcte"},
    };
    for (const auto& row : table) {
        std::ofstream(file) << "earlier";
        std::vector<std::string> args = row.args;
        args.insert(args.end(), {"--musicxml", file});
        const Outcome outcome = RunCli(args);
        EXPECT_EQ(outcome.status, row.status) << row.message;
        EXPECT_NE(outcome.err.find(row.message), std::string::npos) << outcome.err;
        EXPECT_NE(outcome.err.find("aucun mode à écrire"), std::string::npos) << outcome.err;
        EXPECT_EQ(Contents(file), "earlier") << row.message;
        EXPECT_EQ(folder.names().size(), 1u) << row.message;
    }
}

}  // namespace
