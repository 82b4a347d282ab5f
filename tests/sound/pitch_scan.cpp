#include "pitch_scan.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>
#include <numbers>
#include <sstream>
#include <tuple>

namespace armilo::testing {
namespace {

std::uint32_t Little(const std::string& bytes, std::size_t at, int count) {
    std::uint32_t value = 0;
    for (int i = count - 1; i >= 0; --i)
        value = value << 8 | static_cast<unsigned char>(bytes[at + static_cast<std::size_t>(i)]);
    return value;
}

// Amplitude of the component at `hz` in the windowed stretch.
double Goertzel(const std::vector<double>& stretch, double rate, double hz) {
    const double w = 2.0 * std::numbers::pi * hz / rate;
    const double coefficient = 2.0 * std::cos(w);
    double s1 = 0, s2 = 0;
    for (double x : stretch) {
        const double s0 = x + coefficient * s1 - s2;
        s2 = s1;
        s1 = s0;
    }
    const double power = s1 * s1 + s2 * s2 - coefficient * s1 * s2;
    return std::sqrt(std::max(power, 0.0));
}

}  // namespace

std::optional<Wav> ReadWav(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), {});
    if (bytes.size() < 12 || bytes.compare(0, 4, "RIFF") != 0 || bytes.compare(8, 4, "WAVE") != 0)
        return std::nullopt;
    int channels = 0, bits = 0;
    Wav wav;
    for (std::size_t at = 12; at + 8 <= bytes.size();) {
        const std::string id = bytes.substr(at, 4);
        const std::size_t size = Little(bytes, at + 4, 4);
        const std::size_t body = at + 8;
        if (body + size > bytes.size() && id != "data") return std::nullopt;
        if (id == "fmt ") {
            if (Little(bytes, body, 2) != 1) return std::nullopt;  // PCM only
            channels = static_cast<int>(Little(bytes, body + 2, 2));
            wav.rate = static_cast<int>(Little(bytes, body + 4, 4));
            bits = static_cast<int>(Little(bytes, body + 14, 2));
        } else if (id == "data") {
            if (channels < 1 || bits != 16) return std::nullopt;
            // A recorder stopped by a signal may leave the size unwritten: read what is there.
            const std::size_t end = std::min(bytes.size(), size == 0 ? bytes.size() : body + size);
            const std::size_t frame = 2 * static_cast<std::size_t>(channels);
            for (std::size_t f = body; f + frame <= end; f += frame) {
                double sum = 0;
                for (int c = 0; c < channels; ++c) {
                    const auto v = static_cast<std::int16_t>(
                        Little(bytes, f + 2 * static_cast<std::size_t>(c), 2));
                    sum += v / 32768.0;
                }
                wav.samples.push_back(sum / channels);
            }
            return wav;
        }
        at = body + size + (size & 1);
    }
    return std::nullopt;
}

std::size_t Onset(const Wav& wav) {
    double loudest = 0;
    for (double x : wav.samples) loudest = std::max(loudest, std::abs(x));
    for (std::size_t i = 0; i < wav.samples.size(); ++i)
        if (loudest > 0 && std::abs(wav.samples[i]) > loudest / 10) return i;
    return wav.samples.size();
}

double MidiFrequency(int midi) { return 440.0 * std::pow(2.0, (midi - 69) / 12.0); }

FoundPitch ScanPitch(const Wav& wav, std::size_t from, std::size_t length, double expectedHz) {
    std::vector<double> stretch;
    double energy = 0, windowSum = 0;
    for (std::size_t i = 0; i < length && from + i < wav.samples.size(); ++i) {
        const double hann = 0.5 - 0.5 * std::cos(2.0 * std::numbers::pi * static_cast<double>(i) /
                                                 static_cast<double>(length - 1));
        const double x = wav.samples[from + i];
        energy += x * x;
        windowSum += hann;
        stretch.push_back(x * hann);
    }
    if (stretch.empty()) return {0, 0};
    const double rms = std::sqrt(energy / static_cast<double>(stretch.size()));
    const auto at = [&](double cents) {
        return Goertzel(stretch, wav.rate, expectedHz * std::pow(2.0, cents / 1200.0));
    };
    // Coarse steps over the whole range, then fine ones around the best.
    double best = -60, bestValue = -1;
    for (double c = -60; c <= 60; c += 2) {
        if (const double v = at(c); v > bestValue) best = c, bestValue = v;
    }
    const double coarse = best;
    for (double c = coarse - 2; c <= coarse + 2; c += 0.1) {
        if (const double v = at(c); v > bestValue) best = c, bestValue = v;
    }
    const double amplitude = 2.0 * bestValue / windowSum;
    return {best, rms > 0 ? amplitude / (rms * std::numbers::sqrt2) : 0};
}

std::vector<std::string> CheckNotes(const Wav& wav, std::size_t onset,
                                    const std::vector<int>& pitches, double noteMs,
                                    int restAfterEvery, double slackMs, bool& ok) {
    ok = !pitches.empty();
    std::vector<std::string> lines;
    const double note = noteMs * wav.rate / 1000.0;
    const auto slack = static_cast<long>(slackMs * wav.rate / 1000.0);
    const long step = std::max(1L, static_cast<long>(0.01 * wav.rate));  // 10 ms
    for (std::size_t i = 0; i < pitches.size(); ++i) {
        const std::size_t slot = i + (restAfterEvery > 0 ? i / restAfterEvery : 0);
        // Leave out the attack and the previous note's release.
        const auto planned =
            static_cast<long>(onset) + static_cast<long>((static_cast<double>(slot) + 0.2) * note);
        const auto length = static_cast<std::size_t>((slack > 0 ? 0.5 : 0.7) * note);
        // A sound server may deliver a note a little late; the stretch that holds it best counts.
        FoundPitch found{0, -1};
        long foundShift = 0;
        for (long shift = -slack; shift <= slack; shift += step) {
            const long from = planned + shift;
            if (from < 0) continue;
            const FoundPitch tried =
                ScanPitch(wav, static_cast<std::size_t>(from), length, MidiFrequency(pitches[i]));
            if (tried.strength > found.strength) found = tried, foundShift = shift;
        }
        const bool good = std::abs(found.cents) <= 5.0 && found.strength >= 0.25;
        ok = ok && good;
        std::ostringstream line;
        line.setf(std::ios::fixed);
        line.precision(2);
        line << "note " << i + 1 << " MIDI " << pitches[i] << ": " << found.cents << " cents, "
             << "strength " << found.strength << ", "
             << "window moved " << 1000.0 * static_cast<double>(foundShift) / wav.rate << " ms"
             << (good ? "" : "  <- wrong");
        lines.push_back(line.str());
    }
    return lines;
}

std::vector<std::string> CheckChord(const Wav& wav, const std::vector<int>& pitches, double noteMs,
                                    bool& ok) {
    std::vector<std::string> lines;
    const std::size_t onset = Onset(wav);
    const auto samples = [&](double ms) { return static_cast<std::size_t>(ms * wav.rate / 1000); };
    // In the block the notes share the sound, so each one's strength against the whole is lower:
    // n equal notes give each 1/sqrt(n) of what one alone gives, and the bar a single note must
    // clear is lowered so; their partials beating against each other move the strongest
    // frequency a few cents, so there each note may be 10 cents off, and 5 one by one.
    const double minimum = 0.25 / std::sqrt(static_cast<double>(pitches.size()));
    // The block's middle, past the attack and before the release, as a late server may shift it.
    const std::size_t from = onset + samples(0.4 * noteMs);
    const std::size_t length = samples(noteMs);
    ok = !pitches.empty();
    char line[160];
    for (std::size_t i = 0; i < pitches.size(); ++i) {
        const FoundPitch found = ScanPitch(wav, from, length, MidiFrequency(pitches[i]));
        const bool good = std::abs(found.cents) <= 10.0 && found.strength >= minimum;
        ok = ok && good;
        std::snprintf(line, sizeof line,
                      "together, note %zu MIDI %d: %.2f cents, strength %.2f (at least %.2f)%s",
                      i + 1, pitches[i], found.cents, found.strength, minimum,
                      good ? "" : "  <- wrong");
        lines.emplace_back(line);
    }
    const std::size_t arpeggio = onset + samples(3 * noteMs);
    bool each = false;
    for (const std::string& one : CheckNotes(wav, arpeggio, pitches, noteMs, 0, 60, each))
        lines.push_back("one by one, " + one);
    ok = ok && each;
    // An octave below each note, in the block and in the note's own quarter: no sound.
    for (std::size_t i = 0; i < pitches.size(); ++i) {
        const double below = MidiFrequency(pitches[i] - 12);
        const std::size_t own = arpeggio + samples((static_cast<double>(i) + 0.2) * noteMs);
        for (const auto& [where, at, bar] :
             {std::tuple{"together", from, minimum}, std::tuple{"alone", own, 0.25}}) {
            const FoundPitch found = ScanPitch(wav, at, samples(0.5 * noteMs), below);
            const bool good = found.strength < bar;
            ok = ok && good;
            std::snprintf(line, sizeof line,
                          "%s, an octave below note %zu (MIDI %d): strength %.2f (below %.2f)%s",
                          where, i + 1, pitches[i] - 12, found.strength, bar,
                          good ? "" : "  <- a note an octave low");
            lines.emplace_back(line);
        }
    }
    return lines;
}

}  // namespace armilo::testing
