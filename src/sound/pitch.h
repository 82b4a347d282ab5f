// Spelled notes to pitches: a note (letter + signs) in an octave of scientific
// pitch notation, C4 = MIDI 60, A4 = 440 Hz. The octave number goes up from B to C whatever the
// signs say, so B with one sharp in octave 3 is C4's pitch and C with one flat in octave 5 is B4's.
#pragma once

#include <array>
#include <optional>
#include <span>
#include <vector>

#include "commands/mode_table.h"
#include "notation/notation.h"

namespace armilo::sound {

// MIDI number of a spelled note in `octave`; nothing for a count outside -5..+5 (a note whose
// text is a bare letter) or a pitch outside 0..127.
std::optional<int> MidiNumber(SpelledNote note, int octave);

// The eight pitches a mode sounds as: its seven notes going up from octave 4, then the first an
// octave higher. Nothing unless every one has a pitch.
using ModePitches = std::array<int, 8>;
std::optional<ModePitches> ModeNotes(const std::array<SpelledNote, 7>& notes);

// The pitches of each mode of a block that has them (spelled, every note with a pitch), in order.
std::vector<ModePitches> BlockPitches(std::span<const SpelledMode> modes);

// One sounding note of a piece, in MIDI ticks from its start.
struct TimedNote {
    int pitch;
    long long start;
    long long length;
    bool operator==(const TimedNote&) const = default;
};

// Modes one after the other, a quarter note each note and a quarter rest between two modes.
std::vector<TimedNote> ModeSequence(std::span<const ModePitches> modes);

// The end of the last note, in ticks.
long long SequenceEnd(std::span<const TimedNote> notes);

}  // namespace armilo::sound
