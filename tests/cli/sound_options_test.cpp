// --midi, --wav and --play through run(): checked before anything runs, files written whole.
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "cli.h"
#include "clicks.h"
#include "run_cli.h"
#include "sound/midi_file.h"
#include "sound/pitch.h"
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

TEST(SoundOptions, BadTargetsStopEverythingWithStatusTwo) {
    TempFolder folder;
    const std::string file = folder.file("modes.mid");
    const std::string missing = folder.file("none/modes.mid");
    const struct {
        std::vector<std::string> args;
        std::string message;
    } table[] = {
        {{"--show", "--midi", file}, "il manque un --table"},
        {{"--wav", file}, "il manque un --table"},
        {{"--play", "--show"}, "il manque un --table"},
        {{"--table", "1", "--midi", folder.path}, "est un dossier, pas un fichier"},
        {{"--table", "1", "--wav", folder.path + "/"}, "est un dossier, pas un fichier"},
        {{"--table", "1", "--midi", missing}, "n'existe pas"},
        {{"--table", "1", "--midi"}, "valeur manquante après « --midi »"},
        {{"--table", "1", "--play=oui"}, "ne prend pas de valeur"},
    };
    for (const auto& row : table) {
        const Outcome outcome = RunCli(row.args);
        EXPECT_EQ(outcome.status, 2) << row.args.back();
        EXPECT_EQ(outcome.out, "") << row.args.back();
        EXPECT_NE(outcome.err.find(row.message), std::string::npos) << outcome.err;
        EXPECT_NE(outcome.err.find("voir armilo-cli --help"), std::string::npos) << outcome.err;
    }
    EXPECT_TRUE(folder.names().empty());
}

TEST(SoundOptions, MidiFileOfTheLastBlockReplacesAnEarlierOne) {
    TempFolder folder;
    const std::string file = folder.file("modes.mid");
    std::ofstream(file) << "earlier";
    const std::vector<std::string> clicks = {"--tonic", "D", "--scale", "2", "--show",
                                             "--table", "1", "--table", "2"};
    std::vector<std::string> args = clicks;
    args.insert(args.end(), {"--midi", file});
    const Outcome withMidi = RunCli(args);
    EXPECT_EQ(withMidi.status, 0) << withMidi.err;
    EXPECT_EQ(withMidi.out, RunCli(clicks).out);  // the rows are printed as ever
    EXPECT_EQ(withMidi.err, RunCli(clicks).err);  // --midi adds nothing to the note on tonice

    armilo::testing::Clicks c;
    c.tonic("D");
    c.scale("02 -2..");
    c.show();
    const std::vector<armilo::sound::ModePitches> modes = armilo::sound::BlockPitches(c.modes(1));
    EXPECT_EQ(Contents(file), armilo::sound::MidiFileBytes(armilo::sound::ModeSequence(modes)));
    EXPECT_EQ(folder.names(), std::vector<std::string>{"modes.mid"});
}

TEST(SoundOptions, AFailureLeavesTheEarlierFileAsItWas) {
    TempFolder folder;
    const std::string target = folder.file("modes.wav");
    const std::string notSoundFont = folder.file("not.sf2");
    std::ofstream(notSoundFont) << "no SoundFont here";
    const struct {
        std::string soundfont;
        std::vector<std::string> args;
        std::string message;
    } table[] = {
        // The summary gave family 2 no scale: its block is empty.
        {"", {"--show", "--table", "1", "--table", "2", "--wav", target}, "aucun mode"},
        {notSoundFont, {"--show", "--table", "1", "--wav", target}, "n'a pas pu charger"},
        {folder.file("none.sf2"), {"--show", "--table", "1", "--wav", target}, "ARMILO_SOUNDFONT"},
        {folder.file("none.sf2"), {"--show", "--table", "1", "--play"}, "ARMILO_SOUNDFONT"},
    };
    for (const auto& row : table) {
        std::ofstream(target) << "earlier";
        if (row.soundfont.empty()) {
            unsetenv("ARMILO_SOUNDFONT");
        } else {
            setenv("ARMILO_SOUNDFONT", row.soundfont.c_str(), 1);
        }
        const Outcome outcome = RunCli(row.args);
        EXPECT_EQ(outcome.status, 3) << row.message;
        EXPECT_NE(outcome.out, "");  // the clicks ran and printed their rows
        EXPECT_NE(outcome.err.find(row.message), std::string::npos) << outcome.err;
        EXPECT_EQ(Contents(target), "earlier") << row.message;
        EXPECT_EQ(folder.names().size(), 2u) << row.message;  // nothing left beside it
    }
    unsetenv("ARMILO_SOUNDFONT");
}

// --midi, --wav and --musicxml at every kind of target: written (status 0), refused before
// anything runs (2 for a bad name, 3 for a target the user may not write, nothing on stdout),
// or failed at the write (3, after the rows); no device node or FIFO replaced.
TEST(SoundOptions, FileOptionsToEveryKindOfTarget) {
    using armilo::testing::TargetKind;
    using armilo::testing::WriteOutcome;
    const std::vector<std::string> clicks = {"--show", "--table", "1"};
    const std::string rows = RunCli(clicks).out;
    // What each option writes to a plain new file; the MIDI bytes checked against the core.
    TempFolder reference;
    std::vector<std::pair<std::string, std::string>> options;
    for (const std::string option : {"--midi", "--musicxml", "--wav"}) {
        std::vector<std::string> args = clicks;
        args.insert(args.end(), {option, reference.file("modes" + option)});
        ASSERT_EQ(RunCli(args).status, 0) << option;
        options.emplace_back(option, Contents(reference.file("modes" + option)));
    }
    armilo::testing::Clicks c;
    c.show();
    EXPECT_EQ(options[0].second, armilo::sound::MidiFileBytes(armilo::sound::ModeSequence(
                                     armilo::sound::BlockPitches(c.modes(0)))));
    for (const auto& [option, bytes] : options) {
        for (const auto kind : armilo::testing::AllTargetKinds()) {
            SCOPED_TRACE(option + " to " + armilo::testing::NameOf(kind));
            // The CLI waits for a FIFO's reader, as a shell redirection does.
            if (kind == TargetKind::FifoNoReader) continue;
            TempFolder folder;
            armilo::testing::WriteTarget target(kind, folder.path);
            if (!target.skipReason().empty()) continue;
            std::vector<std::string> args = clicks;
            args.insert(args.end(), {option, target.path()});
            const Outcome outcome = RunCli(args);
            const std::string named = "armilo-cli: impossible d'écrire « " + target.path();
            switch (target.expected()) {
                case WriteOutcome::Written:
                    EXPECT_EQ(outcome.status, 0) << outcome.err;
                    EXPECT_EQ(outcome.out, rows);
                    EXPECT_EQ(outcome.err, "");
                    break;
                case WriteOutcome::Refused:
                    EXPECT_EQ(outcome.status, 2);
                    EXPECT_EQ(outcome.out, "");
                    EXPECT_NE(outcome.err.find("voir armilo-cli --help"), std::string::npos)
                        << outcome.err;
                    break;
                case WriteOutcome::Denied:
                    EXPECT_EQ(outcome.status, 3);
                    EXPECT_EQ(outcome.out, "");
                    EXPECT_TRUE(outcome.err.starts_with(named)) << outcome.err;
                    EXPECT_EQ(outcome.err.find("--help"), std::string::npos) << outcome.err;
                    break;
                case WriteOutcome::Failed:
                    EXPECT_EQ(outcome.status, 3);
                    EXPECT_EQ(outcome.out, rows);
                    EXPECT_NE(outcome.err.find(named), std::string::npos) << outcome.err;
                    break;
            }
            for (const std::string& problem : target.problemsAfter(bytes)) ADD_FAILURE() << problem;
        }
    }
}

// As an ordinary user, a write-protected file is refused as cp refuses it: status 3, the
// French reason, nothing run.
TEST(SoundOptions, AWriteProtectedFileIsRefusedWithStatusThree) {
    TempFolder folder;
    const std::string file = folder.file("modes.mid");
    std::ofstream(file) << "earlier";
    chmod(file.c_str(), 0444);
    if (geteuid() == 0) {
        ASSERT_EQ(chown(file.c_str(), 65534, 65534), 0);
    }
    const std::string said = armilo::testing::AsOrdinaryUser(folder.path, [&]() -> std::string {
        const Outcome outcome = RunCli({"--show", "--table", "1", "--midi", file});
        const std::string wanted =
            "armilo-cli: impossible d'écrire « " + file + " » : permission refusée\n";
        if (outcome.status != 3 || !outcome.out.empty() || outcome.err != wanted)
            return "status " + std::to_string(outcome.status) + ", " + outcome.err;
        return "";
    });
    if (said.starts_with("skip:")) GTEST_SKIP() << said;
    EXPECT_EQ(said, "");
    EXPECT_EQ(Contents(file), "earlier");
}

// A bare file name lands in the working folder, and only it.
TEST(SoundOptions, BareFileNameIsWrittenInTheWorkingFolder) {
    TempFolder folder;
    const fs::path before = fs::current_path();
    fs::current_path(folder.path);
    const Outcome outcome = RunCli({"--show", "--table", "1", "--midi", "modes.mid"});
    fs::current_path(before);
    EXPECT_EQ(outcome.status, 0) << outcome.err;
    EXPECT_EQ(folder.names(), std::vector<std::string>{"modes.mid"});
    EXPECT_EQ(Contents(folder.file("modes.mid")).substr(0, 4), "MThd");
}

}  // namespace
