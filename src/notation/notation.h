// The fixed texts of the step-pattern notation, the sign table, and the one text-to-number
// conversion the program uses.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "common/conversion_error.h"
#include "common/texts.h"

namespace armilo {

inline constexpr std::string_view MajorPattern = "1101110";  // steps of the major scale
inline constexpr std::string_view DegreeDigits = "1234567";  // digit naming each degree
inline constexpr std::string_view NoneMarker = "9";          // pattern of a family with no scale

// Sign text of each alteration count from -5 to +5.
inline constexpr std::array<std::string_view, 11> kSignTexts = {"o*", "-*", "*", "o",  "-", " ",
                                                                "+",  "x",  "^", "+^", "x^"};

// The degree numbers as texts, "1" .. "7": the names under the signs of a degree formula.
inline const Texts7 kDegreeNames = {"1", "2", "3", "4", "5", "6", "7"};

// The sign of an alteration count, -5 "o*" .. 0 " " .. +5 "x^"; empty outside -5..+5.
constexpr std::string_view AccidentalSigns(int count) {
    return count < -5 || count > 5 ? std::string_view()
                                   : kSignTexts[static_cast<std::size_t>(count + 5)];
}

// The alteration count of a sign text, the inverse of AccidentalSigns: "-" is -1, " " is 0;
// nothing for a text that is no sign of the table.
constexpr std::optional<int> SignCount(std::string_view sign) {
    for (int count = -5; count <= 5; ++count) {
        if (kSignTexts[static_cast<std::size_t>(count + 5)] == sign) return count;
    }
    return std::nullopt;
}

// A spelled note as data: one natural letter and the signs on it.
struct SpelledNote {
    int letter = 0;  // position in LetterOrder, 0 for C .. 6 for B
    int signs = 0;   // -5..+5: flats below zero, sharps above
    bool operator==(const SpelledNote&) const = default;
};

// The note's text as the tables show it, sign then letter (" D", "-E", "x^F"). A count outside
// -5..+5 has the empty sign, so its text is the bare letter.
inline std::string NoteText(SpelledNote note) {
    std::string text(AccidentalSigns(note.signs));
    text.append(CharAt(LetterOrder, note.letter + 1));
    return text;
}

// The note of a text such as " D", "-E", "x^F": a sign of the table, then one letter of
// LetterOrder. Nothing for anything else, a bare letter included.
constexpr std::optional<SpelledNote> ParseNoteText(std::string_view text) {
    if (text.size() < 2) return std::nullopt;
    const std::size_t letter = LetterOrder.find(text.back());
    if (letter == std::string_view::npos) return std::nullopt;
    const auto signs = SignCount(text.substr(0, text.size() - 1));
    if (!signs) return std::nullopt;
    return SpelledNote{static_cast<int>(letter), *signs};
}

// The note's pitch class, 0 for C .. 11 for B, whatever the signs: B with a sharp is 0. A letter
// outside 0..6 counts as C.
constexpr int PitchClass(SpelledNote note) {
    if (note.letter < 0 || note.letter > 6) return 0;
    const int semitones = LetterSemitones(note.letter) + note.signs;
    return ((semitones % 12) + 12) % 12;
}

// The table's sign text without a natural's blank: "E", "-B", "xF".
inline std::string BareNoteText(SpelledNote note) {
    std::string text = NoteText(note);
    if (text.starts_with(' ')) text.erase(0, 1);
    return text;
}

// A spelled note in an octave of scientific pitch notation (C4 is middle C). The octave goes with
// the letter, whatever the signs: B with a sharp in octave 3 sounds as C4.
struct PlacedNote {
    SpelledNote note;
    int octave = 4;
    bool operator==(const PlacedNote&) const = default;
};

// The MIDI number of a placed note (C4 is 60), its letter's octave counted whatever its signs;
// unchecked, so it may fall outside 0..127. A letter outside 0..6 counts as C.
constexpr int PitchNumber(PlacedNote placed) {
    const int letter = placed.note.letter < 0 || placed.note.letter > 6 ? 0 : placed.note.letter;
    return 12 * (placed.octave + 1) + LetterSemitones(letter) + placed.note.signs;
}

// How a mode is heard, drawn and written: its seven notes going up from `firstOctave`, the octave
// rising where the letters pass from B to C, then the first note an octave higher.
constexpr std::array<PlacedNote, 8> ModeAscent(const std::array<SpelledNote, 7>& notes,
                                               int firstOctave = 4) {
    std::array<PlacedNote, 8> placed{};
    int octave = firstOctave;
    for (std::size_t i = 0; i < notes.size(); ++i) {
        if (i > 0 && notes[i].letter <= notes[i - 1].letter) ++octave;
        placed[i] = {notes[i], octave};
    }
    placed[7] = {notes[0], firstOctave + 1};
    return placed;
}

// Value of a one-character text "0".."9"; anything else throws ConversionError.
constexpr int DigitValue(std::string_view oneCharacter) {
    if (oneCharacter.size() != 1 || oneCharacter[0] < '0' || oneCharacter[0] > '9') {
        ThrowConversionError(oneCharacter);
    }
    return oneCharacter[0] - '0';
}

}  // namespace armilo
