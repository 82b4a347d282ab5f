// pitch_check FILE.wav --quiet-after MS: checks that from MS milliseconds after the sound began
// to the end, nothing louder than a hundredth of the loudest sample sounds (a play cut short).
// pitch_check FILE.wav --chord NOTES: NOTES is a chord's notes cell as armilo-cli --chords --tsv
// prints it ("B D F"); checks that they sound together for two quarters, then, after a quarter
// rest, one after the other, a quarter each, with nothing an octave below any of them.
// pitch_check FILE.wav --midi N...: the MIDI numbers N sound one after the other, a quarter each.
// pitch_check FILE.wav ROW...: each ROW is a mode's first row as armilo-cli --tsv prints it.
// Finds where the sound begins and checks that the modes' pitches follow, in order, each
// within 5 cents; a sound server on a busy machine may deliver a note up to 60 ms late. Prints one
// line per note; exit status 0 when all are right, 1 otherwise.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "pitch_scan.h"
#include "sound/chord_sound.h"
#include "sound/pitch.h"
#include "sound/sound_defaults.h"

namespace {

// The pitches of a mode's row as armilo-cli prints it: its name, its formode, seven note texts.
std::optional<armilo::sound::ModePitches> ModeOfCells(const std::vector<std::string>& cells) {
    if (cells.size() != 9 || cells[0].empty()) return std::nullopt;
    std::array<armilo::SpelledNote, 7> notes;
    for (std::size_t d = 0; d < 7; ++d) {
        const auto note = armilo::ParseNoteText(cells[2 + d]);
        if (!note) return std::nullopt;
        notes[d] = *note;
    }
    return armilo::sound::ModeNotes(notes);
}

// The pitches of a chord's notes cell: note texts without the blank of a natural, one blank
// between two.
std::optional<std::vector<int>> ChordOfCell(const std::string& cell) {
    armilo::Chord chord;
    std::istringstream words(cell);
    int count = 0;
    for (std::string word; words >> word;) {
        if (count == 4) return std::nullopt;
        const auto note = armilo::ParseNoteText(word.size() == 1 ? " " + word : word);
        if (!note) return std::nullopt;
        chord.notes[static_cast<std::size_t>(count++)] = *note;
    }
    if (count < 3) return std::nullopt;
    chord.size = count;
    return armilo::sound::ChordPitches(chord);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::cerr << "usage: pitch_check FILE.wav ROW...\n";
        return 2;
    }
    const auto wav = armilo::testing::ReadWav(argv[1]);
    if (!wav) {
        std::cerr << "pitch_check: " << argv[1] << " is no 16-bit PCM WAV file\n";
        return 2;
    }
    if (std::string(argv[2]) == "--quiet-after" && argc == 4) {
        const std::size_t onset = armilo::testing::Onset(*wav);
        const auto from = onset + static_cast<std::size_t>(std::atof(argv[3]) * wav->rate / 1000);
        double loudest = 0, after = 0;
        for (std::size_t i = 0; i < wav->samples.size(); ++i) {
            const double x = std::abs(wav->samples[i]);
            loudest = std::max(loudest, x);
            if (i >= from) after = std::max(after, x);
        }
        std::cout << "loudest " << loudest << ", loudest from " << argv[3] << " ms on " << after
                  << '\n';
        return loudest > 0 && from < wav->samples.size() && after < loudest / 100 ? 0 : 1;
    }
    if (std::string(argv[2]) == "--chord" && argc == 4) {
        const auto chord = ChordOfCell(argv[3]);
        if (!chord) {
            std::cerr << "pitch_check: no chord's notes: " << argv[3] << '\n';
            return 2;
        }
        bool ok = false;
        const double noteMs = armilo::sound::TicksToMs(armilo::sound::kTicksPerQuarter);
        for (const std::string& line : armilo::testing::CheckChord(*wav, *chord, noteMs, ok))
            std::cout << line << '\n';
        return ok ? 0 : 1;
    }
    std::vector<int> pitches;
    const bool numbers = std::string(argv[2]) == "--midi";
    for (int a = numbers ? 3 : 2; numbers && a < argc; ++a) {
        const int midi = std::atoi(argv[a]);
        if (midi < 1 || midi > 127) {
            std::cerr << "pitch_check: no MIDI number: " << argv[a] << '\n';
            return 2;
        }
        pitches.push_back(midi);
    }
    for (int a = 2; !numbers && a < argc; ++a) {
        std::vector<std::string> cells;
        std::istringstream row(argv[a]);
        for (std::string cell; std::getline(row, cell, '\t');) cells.push_back(cell);
        if (!cells.empty()) cells.erase(cells.begin());  // the empty first column
        const auto mode = ModeOfCells(cells);
        if (!mode) {
            std::cerr << "pitch_check: no mode row: " << argv[a] << '\n';
            return 2;
        }
        pitches.insert(pitches.end(), mode->begin(), mode->end());
    }
    const std::size_t onset = armilo::testing::Onset(*wav);
    std::cout << "sound begins at " << 1000.0 * static_cast<double>(onset) / wav->rate << " ms\n";
    bool ok = false;
    const double noteMs = armilo::sound::TicksToMs(armilo::sound::kTicksPerQuarter);
    for (const std::string& line :
         armilo::testing::CheckNotes(*wav, onset, pitches, noteMs, numbers ? 0 : 8, 60, ok))
        std::cout << line << '\n';
    return ok ? 0 : 1;
}
