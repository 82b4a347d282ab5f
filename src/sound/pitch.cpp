#include "pitch.h"

#include <algorithm>

#include "notation/notation.h"
#include "sound_defaults.h"

namespace armilo::sound {
std::optional<int> MidiNumber(SpelledNote note, int octave) {
    if (note.letter < 0 || note.letter > 6 || AccidentalSigns(note.signs).empty())
        return std::nullopt;
    const int midi = PitchNumber({note, octave});
    if (midi < 0 || midi > 127) return std::nullopt;
    return midi;
}

std::optional<ModePitches> ModeNotes(const std::array<SpelledNote, 7>& notes) {
    ModePitches pitches{};
    const std::array<PlacedNote, 8> ascent = ModeAscent(notes, kFirstOctave);
    for (std::size_t i = 0; i < ascent.size(); ++i) {
        const auto midi = MidiNumber(ascent[i].note, ascent[i].octave);
        if (!midi) return std::nullopt;
        pitches[i] = *midi;
    }
    return pitches;
}

std::vector<ModePitches> BlockPitches(std::span<const SpelledMode> modes) {
    std::vector<ModePitches> pitches;
    pitches.reserve(modes.size());
    for (const SpelledMode& mode : modes) {
        if (!mode.spelled) continue;
        if (auto p = ModeNotes(mode.notes)) pitches.push_back(*p);
    }
    return pitches;
}

std::vector<TimedNote> ModeSequence(std::span<const ModePitches> modes) {
    constexpr long long kNote = static_cast<long long>(kNoteQuarters) * kTicksPerQuarter;
    constexpr long long kRest = static_cast<long long>(kRestQuarters) * kTicksPerQuarter;
    std::vector<TimedNote> notes;
    long long at = 0;
    for (std::size_t m = 0; m < modes.size(); ++m) {
        if (m > 0) at += kRest;
        for (int pitch : modes[m]) {
            notes.push_back({pitch, at, kNote});
            at += kNote;
        }
    }
    return notes;
}

long long SequenceEnd(std::span<const TimedNote> notes) {
    long long end = 0;
    for (const TimedNote& note : notes) end = std::max(end, note.start + note.length);
    return end;
}

}  // namespace armilo::sound
