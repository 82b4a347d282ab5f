// armilo-cli --wav through the real FluidSynth and SoundFont: each note's fundamental, in order.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <sstream>

#include "cli.h"
#include "clicks.h"
#include "commands/mode_table.h"
#include "pitch_scan.h"
#include "sound/chord_sound.h"
#include "sound/pitch.h"
#include "sound/sound_defaults.h"
#include "sound/synth/player.h"

namespace armilo {
namespace {

struct TempFolder {
    std::filesystem::path path;
    TempFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "armilo-wav-XXXXXX");
        path = mkdtemp(pattern.data());
    }
    ~TempFolder() { std::filesystem::remove_all(path); }
};

TEST(WavExport, EveryNoteSoundsAtItsSpelledPitchInOrder) {
    TempFolder folder;
    const std::string wav = (folder.path / "modes.wav").string();
    const std::vector<std::string> args = {"--tonic", "D",       "--mode", "III",   "--scale", "2",
                                           "--show",  "--table", "2",      "--wav", wav};
    std::ostringstream out, err;
    ASSERT_EQ(cli::run(args, out, err), 0) << err.str();

    // The same clicks through the core give the pitches to expect.
    testing::Clicks c;
    c.tonic("D");
    c.mode(3);
    c.scale("02 -2..");
    c.show();
    std::vector<int> pitches;
    for (const sound::ModePitches& mode : sound::BlockPitches(c.modes(1)))
        pitches.insert(pitches.end(), mode.begin(), mode.end());
    ASSERT_EQ(pitches.size(), 56u);

    const auto read = testing::ReadWav(wav);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->rate, 44100);
    bool ok = false;
    const auto lines =
        testing::CheckNotes(*read, 0, pitches, sound::TicksToMs(sound::kTicksPerQuarter), 8, 0, ok);
    std::string report;
    for (const std::string& line : lines) report += line + '\n';
    EXPECT_TRUE(ok) << report;
    // Nothing is left beside the file.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path), {}), 1);
}

// The chord check tells a chord from the same chord with its root an octave low, whose second
// partial sounds at the root's pitch.
TEST(WavExport, ChordCheckRefusesANoteAnOctaveLow) {
    TempFolder folder;
    const std::vector<int> chord = {60, 64, 67};
    const struct {
        std::vector<int> played;
        bool ok;
    } table[] = {{{60, 64, 67}, true}, {{48, 64, 67}, false}, {{60, 64, 55}, false}};
    for (const auto& row : table) {
        const std::string wav = (folder.path / "chord.wav").string();
        ASSERT_EQ(sound::RenderWavFile(sound::ChordSequence(row.played), wav), std::nullopt);
        const auto read = testing::ReadWav(wav);
        ASSERT_TRUE(read);
        bool ok = !row.ok;
        std::string report;
        for (const std::string& line :
             testing::CheckChord(*read, chord, sound::TicksToMs(sound::kTicksPerQuarter), ok))
            report += line + '\n';
        EXPECT_EQ(ok, row.ok) << report;
    }
}

}  // namespace
}  // namespace armilo
