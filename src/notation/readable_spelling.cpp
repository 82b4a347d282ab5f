#include "notation/readable_spelling.h"

#include <cstdlib>
#include <optional>

namespace armilo {
namespace {

// Semitones above C0: the pitch a placed note sounds, whatever its spelling.
int Semitones(const PlacedNote& placed) {
    return 12 * placed.octave + LetterSemitones(placed.note.letter) + placed.note.signs;
}

// The same pitch on `letter`, with its signs within -5..+6 and the octave that goes with them.
PlacedNote OnLetter(const PlacedNote& placed, int letter) {
    const int pitch = Semitones(placed);
    const int natural = LetterSemitones(letter);
    int signs = ((pitch - natural) % 12 + 12) % 12;
    if (signs > 6) signs -= 12;
    return {{letter, signs}, (pitch - natural - signs) / 12};
}

bool Readable(const PlacedNote& placed) { return std::abs(placed.note.signs) <= kReadableSigns; }

// Every letter moved `shift` steps, or nothing when a note would still be beyond two signs.
std::optional<std::array<PlacedNote, 8>> Shifted(const std::array<PlacedNote, 8>& exact,
                                                 int shift) {
    std::array<PlacedNote, 8> moved{};
    for (std::size_t i = 0; i < exact.size(); ++i) {
        moved[i] = OnLetter(exact[i], Wrap7(exact[i].note.letter + shift));
        if (!Readable(moved[i])) return std::nullopt;
    }
    return moved;
}

int TotalSigns(const std::array<PlacedNote, 8>& notes) {
    int total = 0;
    for (std::size_t i = 0; i < 7; ++i) total += std::abs(notes[i].note.signs);
    return total;
}

// The spelling of a note's pitch with the fewest signs.
PlacedNote Plainest(const PlacedNote& placed) {
    const int letter = placed.note.letter;
    // Nearer letters first; at the same distance, the side the signs lean towards.
    const int lean = placed.note.signs > 0 ? 1 : -1;
    PlacedNote best = placed;
    for (const int step : {1, 2, 3}) {
        for (const int side : {lean, -lean}) {
            const PlacedNote candidate = OnLetter(placed, Wrap7(letter + side * step));
            if (std::abs(candidate.note.signs) < std::abs(best.note.signs)) best = candidate;
        }
    }
    return best;
}

}  // namespace

ReadableSpelling ReadableSpellingOf(const std::array<SpelledNote, 7>& notes, int firstOctave) {
    ReadableSpelling readable;
    readable.notes = ModeAscent(notes, firstOctave);
    bool within = true;
    for (const SpelledNote& note : notes) {
        if (note.letter < 0 || note.letter > 6 || note.signs < -5 || note.signs > 5) {
            return readable;  // no pitch to keep: written as it is
        }
        within = within && std::abs(note.signs) <= kReadableSigns;
    }
    if (within) return readable;

    const std::array<PlacedNote, 8> exact = readable.notes;
    std::optional<std::array<PlacedNote, 8>> best;
    for (const int shift : {1, -1, 2, -2, 3, -3}) {
        const auto moved = Shifted(exact, shift);
        if (moved && (!best || TotalSigns(*moved) < TotalSigns(*best))) {
            best = moved;
            readable.shift = shift;
        }
    }
    if (best) {
        readable.rule = ReadableRule::Shifted;
        readable.notes = *best;
    } else {
        readable.rule = ReadableRule::Respelled;
        for (std::size_t i = 0; i < 7; ++i) {
            if (!Readable(exact[i])) readable.notes[i] = Plainest(exact[i]);
        }
        readable.notes[7] = {readable.notes[0].note, readable.notes[0].octave + 1};
    }
    for (std::size_t i = 0; i < 7; ++i) readable.changed[i] = readable.notes[i] != exact[i];
    return readable;
}

}  // namespace armilo
