#include "exercises/question_sound.h"

#include "sound/chord_sound.h"
#include "sound/sound_defaults.h"

namespace armilo {
namespace {

constexpr long long kQuarter = sound::kTicksPerQuarter;

// The pitches one a quarter from `at`; the tick after the last.
long long Append(std::vector<sound::TimedNote>& notes, std::span<const int> pitches, long long at) {
    for (const int pitch : pitches) {
        notes.push_back({pitch, at, kQuarter});
        at += kQuarter;
    }
    return at;
}

// The mode's triads on I, IV, V and I, a half note each an octave below the mode, then a rest.
long long Cadence(std::vector<sound::TimedNote>& notes, const std::array<SpelledNote, 7>& mode) {
    long long at = 0;
    for (const int degree : {1, 4, 5, 1}) {
        const auto pitches = sound::ChordPitches(ChordOnDegree(mode, degree, 3));
        if (pitches) {
            for (const int pitch : *pitches) {
                if (pitch >= 12) notes.push_back({pitch - 12, at, 2 * kQuarter});
            }
        }
        at += 2 * kQuarter;
    }
    return at + kQuarter;
}

}  // namespace

std::vector<sound::TimedNote> QuestionSound(const Question& question) {
    std::vector<sound::TimedNote> notes;
    if (question.placement == nullptr) return notes;
    const auto& mode = question.placement->notes;
    switch (question.kind) {
        case ExerciseKind::Hear: {
            const auto pitches = sound::ModeNotes(mode);
            if (!pitches) return notes;
            long long at = 0;
            if (question.prelude == HearPrelude::Cadence) at = Cadence(notes, mode);
            const std::size_t drone = notes.size();
            if (question.prelude == HearPrelude::Drone) at = 2 * kQuarter;
            const long long end = Append(notes, *pitches, at);
            // The tonic an octave below, from the start to the end of the mode.
            if (question.prelude == HearPrelude::Drone && (*pitches)[0] >= 12)
                notes.insert(notes.begin() + static_cast<std::ptrdiff_t>(drone),
                             sound::TimedNote{(*pitches)[0] - 12, 0, end});
            return notes;
        }
        case ExerciseKind::Write: {
            const auto pitches = sound::ModeNotes(mode);
            if (pitches) Append(notes, *pitches, 0);
            return notes;
        }
        case ExerciseKind::Chord: {
            const auto pitches = sound::ChordPitches(QuestionChord(question));
            return pitches ? sound::ChordSequence(*pitches) : notes;
        }
        case ExerciseKind::Find: {
            std::vector<int> pitches;
            for (const SpelledNote& note : question.shown) {
                const auto pitch = sound::MidiNumber(note, sound::kFirstOctave);
                if (!pitch) return {};
                pitches.push_back(*pitch);
            }
            Append(notes, pitches, 0);
            return notes;
        }
    }
    return notes;
}

std::vector<sound::TimedNote> SeriesSound(std::span<const Question> series) {
    std::vector<sound::TimedNote> all;
    long long at = 0;
    for (const Question& question : series) {
        const std::vector<sound::TimedNote> notes = QuestionSound(question);
        if (notes.empty()) continue;
        for (sound::TimedNote note : notes) {
            note.start += at;
            all.push_back(note);
        }
        at = sound::SequenceEnd(all) + 2 * kQuarter;
    }
    return all;
}

}  // namespace armilo
