// How a question sounds: the mode heard (after its prelude), the mode or chord an answer names,
// the seven notes of a scale to find; and a whole series, one question after the other.
#pragma once

#include <span>
#include <vector>

#include "exercises/exercise.h"
#include "sound/pitch.h"

namespace armilo {

// Hear: the prelude asked for, then the mode going up; Write: the mode asked for going up;
// Chord: the chord together, then one note after the other; Find: the seven notes shown, in
// their order, from octave 4. Empty when a note has no pitch.
std::vector<sound::TimedNote> QuestionSound(const Question& question);

// The questions one after the other, a half rest between two.
std::vector<sound::TimedNote> SeriesSound(std::span<const Question> series);

}  // namespace armilo
