// Test helper: reads a 16-bit PCM WAV file and finds, note by note, the frequency that sounds
// strongest near an expected one, by a Goertzel scan over a Hann-windowed stretch.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace armilo::testing {

struct Wav {
    int rate = 0;
    std::vector<double> samples;  // channels mixed to one, -1..1
};
// Nothing when the file is not 16-bit PCM WAV.
std::optional<Wav> ReadWav(const std::string& path);

// The first sample louder than a tenth of the loudest one: where sound begins.
std::size_t Onset(const Wav& wav);

struct FoundPitch {
    double cents;     // of the strongest frequency, from the expected one
    double strength;  // its amplitude over the stretch's RMS amplitude
};
// Scans ±60 cents around `expectedHz` in [from, from + length) samples.
FoundPitch ScanPitch(const Wav& wav, std::size_t from, std::size_t length, double expectedHz);

double MidiFrequency(int midi);

// Checks that `pitches` sound one after the other from `onset`, `noteMs` apart, with
// `restAfterEvery` notes followed by a rest of one note; each note's stretch may lie up to
// `slackMs` off its place, for a sound server that delivers a note a little late. Returns one line
// per note, and sets `ok` to false unless each is within 5 cents and clearly present.
std::vector<std::string> CheckNotes(const Wav& wav, std::size_t onset,
                                    const std::vector<int>& pitches, double noteMs,
                                    int restAfterEvery, double slackMs, bool& ok);

// Checks that a chord's `pitches` sound together for two quarters from where the sound begins,
// then, after a quarter rest, one after the other, a quarter each; and that nothing sounds an
// octave below any of them, where a note played an octave low has its fundamental while its
// second partial passes for the note. Returns one line per check, and sets `ok`.
std::vector<std::string> CheckChord(const Wav& wav, const std::vector<int>& pitches, double noteMs,
                                    bool& ok);

}  // namespace armilo::testing
