#include "pitch.h"

#include <algorithm>

#include "sound_defaults.h"
#include "spelling/notation.h"

namespace armilo::sound {
namespace {

// Semitones of each natural letter above C, in LetterOrder.
constexpr std::array<int, 7> kNaturalSemitones = {0, 2, 4, 5, 7, 9, 11};

std::optional<int> SignCount(std::string_view sign) {
    for (int count = -5; count <= 5; ++count) {
        if (AccidentalSigns(count) == sign) return count;
    }
    return std::nullopt;
}

}  // namespace

std::optional<SpelledNote> ParseNoteText(std::string_view noteText) {
    // A text of one letter has the empty sign of a count outside the table: its pitch is unknown.
    if (noteText.size() < 2) return std::nullopt;
    const std::size_t letter = LetterOrder.find(noteText.back());
    if (letter == std::string_view::npos) return std::nullopt;
    const auto count = SignCount(noteText.substr(0, noteText.size() - 1));
    if (!count) return std::nullopt;
    return SpelledNote{static_cast<int>(letter), *count};
}

std::optional<int> MidiNumber(std::string_view noteText, int octave) {
    const auto note = ParseNoteText(noteText);
    if (!note) return std::nullopt;
    const int midi =
        12 * (octave + 1) + kNaturalSemitones[static_cast<std::size_t>(note->letter)] + note->count;
    if (midi < 0 || midi > 127) return std::nullopt;
    return midi;
}

std::optional<ModePitches> ModeNotes(std::span<const std::string> noteTexts) {
    if (noteTexts.size() != 7) return std::nullopt;
    ModePitches pitches{};
    int octave = kFirstOctave;
    int previousLetter = -1;
    for (std::size_t i = 0; i < noteTexts.size(); ++i) {
        const auto note = ParseNoteText(noteTexts[i]);
        if (!note) return std::nullopt;
        // Going up, the octave number changes where the letters pass from B to C.
        if (previousLetter >= 0 && note->letter <= previousLetter) ++octave;
        previousLetter = note->letter;
        const auto midi = MidiNumber(noteTexts[i], octave);
        if (!midi) return std::nullopt;
        pitches[i] = *midi;
    }
    if (pitches[0] + 12 > 127) return std::nullopt;
    pitches[7] = pitches[0] + 12;
    return pitches;
}

std::optional<ModePitches> ModeRowNotes(std::span<const std::string> subItems) {
    if (subItems.size() != 9 || subItems[0].empty()) return std::nullopt;
    return ModeNotes(subItems.subspan(2));
}

std::optional<std::vector<std::string>> SummaryNoteTexts(std::string_view line) {
    constexpr std::string_view kModeEnd = " ) ";
    const std::size_t end = line.rfind(kModeEnd);
    if (end == std::string_view::npos) return std::nullopt;
    std::string_view rest = line.substr(end + kModeEnd.size());
    // No sign holds a note letter, so each note text ends at a letter.
    std::vector<std::string> notes;
    std::size_t from = 0;
    for (std::size_t i = 0; i < rest.size(); ++i) {
        if (LetterOrder.find(rest[i]) == std::string_view::npos) continue;
        notes.emplace_back(rest.substr(from, i + 1 - from));
        from = i + 1;
    }
    if (from != rest.size() || notes.size() != 7) return std::nullopt;
    if (!std::all_of(notes.begin(), notes.end(),
                     [](const std::string& n) { return ParseNoteText(n).has_value(); }))
        return std::nullopt;
    return notes;
}

std::vector<TimedNote> ModeSequence(std::span<const ModePitches> modes) {
    constexpr long long kNote = kNoteQuarters * kTicksPerQuarter;
    constexpr long long kRest = kRestQuarters * kTicksPerQuarter;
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
