// Spelled notes to pitches: a note text (accidental sign + letter) in an octave of scientific
// pitch notation, C4 = MIDI 60, A4 = 440 Hz. The octave number goes up from B to C whatever the
// signs say, so "+B" in octave 3 is C4's pitch and "-C" in octave 5 is B4's.
#pragma once

#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace armilo::sound {

// The letter and alteration count of a note text such as " D", "-E", "x^F"; nothing when the
// text is not a sign of the sign table followed by one letter of LetterOrder.
struct SpelledNote {
    int letter;  // position in LetterOrder, 0 for C .. 6 for B
    int count;   // semitones above the natural letter, -5..+5
};
std::optional<SpelledNote> ParseNoteText(std::string_view noteText);

// MIDI number of a note text in `octave`; nothing for a text that is no note or a pitch outside
// 0..127.
std::optional<int> MidiNumber(std::string_view noteText, int octave);

// The eight pitches a mode sounds as: its seven note texts going up from octave 4, then the
// first an octave higher. Nothing unless all seven are note texts.
using ModePitches = std::array<int, 8>;
std::optional<ModePitches> ModeNotes(std::span<const std::string> noteTexts);

// The pitches of a report row that starts a mode: its nine sub-items are the mode's name, its
// formode text and its seven note texts. Nothing for any other row.
std::optional<ModePitches> ModeRowNotes(std::span<const std::string> subItems);

// The seven note texts at the end of a summary line ("02 -2.. ( I )  D-E+F G A B+C"), or of a
// summary box's text with its family caption in front; nothing when the text holds none.
std::optional<std::vector<std::string>> SummaryNoteTexts(std::string_view line);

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
