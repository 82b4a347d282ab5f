// What set theory says of a seven-note mode, computed from its step pattern: its pitch classes
// above its first note, the prime form of its set class by Rahn's algorithm, the class's Forte
// number, its interval-class vector and its scale number.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace armilo {

// A set of pitch classes, bit k for pitch class k (0..11); bit 0 is the mode's first note.
using PitchClassSet = std::uint16_t;

// The pitch classes of a step pattern read from its first digit (a digit d is d+1 semitones):
// the first note, then each step's note. Nothing unless the pattern is seven digits adding up
// to 5, so that the steps close the octave exactly.
std::optional<PitchClassSet> PatternPitchClasses(std::string_view pattern);

// How many pitch classes the set holds.
int PitchClassCount(PitchClassSet set);

// The set turned by `steps` semitones (mod 12), and its inversion about pitch class 0.
PitchClassSet Transposed(PitchClassSet set, int steps);
PitchClassSet Inverted(PitchClassSet set);

// The prime form by Rahn's algorithm: the normal order of the set and of its inversion, each
// packed from the right (the smallest span, then the smallest distance from the first note to
// the next-to-last, and so on), moved to start on 0; of those two, the one packed the same way.
// The empty set is its own prime form.
PitchClassSet PrimeForm(PitchClassSet set);

// The Forte number of the set's class for a seven-note set ("7-35", "7-Z12"); empty for a set
// of any other size.
std::string_view ForteNumber(PitchClassSet set);

// How many pairs of the set's pitch classes lie 1, 2 .. 6 semitones apart, the shorter way round.
std::array<int, 6> IntervalVector(PitchClassSet set);

// "<254361>": the vector's six counts between angle brackets.
std::string IntervalVectorText(const std::array<int, 6>& vector);

// "0 1 3 5 6 8 10": the pitch classes going up, one blank between two.
std::string PitchClassText(PitchClassSet set);

// The set-class facts of one mode.
struct ModeSetClass {
    std::string_view forte;       // "7-35"
    PitchClassSet primeForm = 0;  // 0 1 3 5 6 8 10 for the major scale's class
    std::array<int, 6> vector{};  // 2 5 4 3 6 1 for it
    int scaleNumber = 0;          // the mode's own set as a number: 2741 for the major scale
    bool operator==(const ModeSetClass&) const = default;
};

// The facts of the mode a step pattern reads from its first digit; nothing for a text that is no
// step pattern (PatternPitchClasses).
std::optional<ModeSetClass> SetClassOfPattern(std::string_view pattern);

}  // namespace armilo
