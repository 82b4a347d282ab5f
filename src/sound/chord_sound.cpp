#include "sound/chord_sound.h"

#include "sound/sound_defaults.h"

namespace armilo::sound {

std::optional<std::vector<int>> ChordPitches(const Chord& chord) {
    const int count = chord.size == 4 ? 4 : 3;
    const SpelledNote root = chord.notes[0];
    std::vector<int> pitches;
    for (int i = 0; i < count; ++i) {
        const SpelledNote note = chord.notes[static_cast<std::size_t>(i)];
        // Letters two apart each time: note i is 2i letters above the root.
        const int octave = kFirstOctave + (Wrap7(root.letter) + 2 * i) / 7;
        const auto pitch = MidiNumber(note, octave);
        if (!pitch) return std::nullopt;
        pitches.push_back(*pitch);
    }
    return pitches;
}

std::vector<TimedNote> ChordSequence(std::span<const int> pitches) {
    constexpr long long kNote = static_cast<long long>(kNoteQuarters) * kTicksPerQuarter;
    constexpr long long kRest = static_cast<long long>(kRestQuarters) * kTicksPerQuarter;
    std::vector<TimedNote> notes;
    for (int pitch : pitches) notes.push_back({pitch, 0, 2 * kNote});
    long long at = 2 * kNote + kRest;
    for (int pitch : pitches) {
        notes.push_back({pitch, at, kNote});
        at += kNote;
    }
    return notes;
}

}  // namespace armilo::sound
