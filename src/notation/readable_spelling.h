// The readable spelling of a mode: the same pitches written with at most two signs a note, for
// score programs and engravers, which have no glyphs or names beyond double sharps and flats.
// What Armilo shows stays the exact spelling; this is only what a score is written in.
#pragma once

#include <array>

#include "notation/notation.h"

namespace armilo {

inline constexpr int kReadableSigns = 2;  // the most signs a readable note carries

// Which rule wrote a mode's readable spelling.
enum class ReadableRule {
    Unchanged,  // every note already within two signs
    Shifted,    // every letter moved by the same number of steps: an enharmonic tonic
    Respelled,  // no shift brings every note within two signs: only the notes beyond are changed
};

struct ReadableSpelling {
    // The mode's ascent as written, eight notes sounding exactly as the exact ascent does; the
    // octave goes with each letter, so a respelled note may carry another octave number.
    std::array<PlacedNote, 8> notes{};
    ReadableRule rule = ReadableRule::Unchanged;
    int shift = 0;                  // Shifted: letter steps, -3 .. +3, upward positive
    std::array<bool, 7> changed{};  // the degrees written otherwise than exactly
};

// The readable spelling of a mode's seven notes, as going up from `firstOctave` (ModeAscent).
// Within two signs: unchanged. Else the letter shift bringing every note within two signs with
// the fewest signs in all (ties: the smaller shift, then upward). Else each note beyond two
// signs alone, to the spelling of its pitch with the fewest signs (ties: the letter nearest its
// own, then the letter its signs lean towards). Notes with a count outside -5..+5 are kept.
ReadableSpelling ReadableSpellingOf(const std::array<SpelledNote, 7>& notes, int firstOctave = 4);

}  // namespace armilo
