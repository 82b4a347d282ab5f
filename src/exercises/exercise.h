// Practice series over the whole catalogue, as data: the kinds of question, the range a series is
// drawn from, the questions of a seeded series and their right answers. No wording: each face
// writes its own sentences from these values.
//
//   SeriesOptions (kind, count, seed, range) ──DrawSeries──> questions ──RightAnswer──> answers
//                                                                      ──CheckAnswer──> verdicts
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "commands/scale_search.h"
#include "notation/chords.h"
#include "notation/notation.h"

namespace armilo {

// Hear a mode and say which; write a mode's notes; name the chord on a degree; find a scale,
// mode and tonic that spell seven notes.
enum class ExerciseKind { Hear, Write, Chord, Find };

inline constexpr std::array<ExerciseKind, 4> kExerciseKinds = {
    ExerciseKind::Hear, ExerciseKind::Write, ExerciseKind::Chord, ExerciseKind::Find};

// The kind's word on a command line and in a TSV line: "entendre", "ecrire", "accord", "trouver".
std::string_view ExerciseWord(ExerciseKind kind);
std::optional<ExerciseKind> ExerciseOfWord(std::string_view word);

inline constexpr int kMaxSeriesCount = 100;
inline constexpr int kMaxNoteSigns = 5;

// What a series is drawn from: some families, some tonic letters, and notes of at most
// `maxSigns` signs each.
struct ExerciseRange {
    std::array<bool, kFamilyCount> families{true, true, true, true, true, true, true};
    std::array<bool, 7> tonics{true, true, true, true, true, true, true};  // C .. B
    int maxSigns = kMaxNoteSigns;                                          // 1 .. 5
    bool operator==(const ExerciseRange&) const = default;
};

// The modes a hearing question is answered among: the seven of its scale, or every mode of every
// scale of its family.
enum class HearChoices { Scale, Family };

// Whether a tonic sounds before the mode heard: nothing, the first note held an octave below
// (a drone, which goes on under the mode), or a cadence of the mode's own triads I IV V I.
enum class HearPrelude { None, Drone, Cadence };

struct SeriesOptions {
    ExerciseKind kind = ExerciseKind::Write;
    int count = 10;  // 1 .. kMaxSeriesCount
    std::uint32_t seed = 0;
    ExerciseRange range{};
    HearChoices choices = HearChoices::Scale;
    HearPrelude prelude = HearPrelude::None;
};

struct Question {
    ExerciseKind kind = ExerciseKind::Write;
    // The mode asked about; for Find, the one the seven notes were drawn from.
    const ScalePlacement* placement = nullptr;
    int degree = 1;     // Chord: the degree its root stands on, 1..7
    int chordSize = 3;  // Chord: 3 for the triad, 4 for the seventh chord
    // Find: the seven notes shown, in letter order from C, so that the order tells no tonic.
    std::array<SpelledNote, 7> shown{};
    HearChoices choices = HearChoices::Scale;  // Hear
    HearPrelude prelude = HearPrelude::None;   // Hear
};

// The placements a range allows, in the order of SearchSpace: empty when none does.
std::vector<const ScalePlacement*> RangePlacements(const ExerciseRange& range);

// The largest number of signs on one note of a placement.
int MostSigns(const ScalePlacement& placement);

// `options.count` questions drawn with `options.seed` from the range: no mode comes twice before
// every mode of the range has come once. Empty when the range holds no mode or the count is out
// of 1..kMaxSeriesCount.
std::vector<Question> DrawSeries(const SeriesOptions& options);

// The chord a Chord question asks for.
Chord QuestionChord(const Question& question);

// Every placement that spells a Find question's seven notes, in the order --find gives them; the
// first is the answer a key shows.
std::vector<const ScalePlacement*> FindAnswers(const Question& question);

}  // namespace armilo
