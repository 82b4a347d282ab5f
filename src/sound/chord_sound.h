// How a chord sounds: its notes together, then one after the other, on the same clock as the
// modes (a quarter note a beat).
#pragma once

#include <optional>
#include <span>
#include <vector>

#include "notation/chords.h"
#include "sound/pitch.h"

namespace armilo::sound {

// The chord's pitches going up from its root in octave 4 (kFirstOctave), the octave rising where
// the letters pass from B to C; nothing unless every note has a pitch.
std::optional<std::vector<int>> ChordPitches(const Chord& chord);

// The pitches struck together for two quarters, a quarter rest, then each one a quarter, from
// the root up.
std::vector<TimedNote> ChordSequence(std::span<const int> pitches);

}  // namespace armilo::sound
