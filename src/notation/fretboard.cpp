/*
 * Reads a tuning typed as a name or as notes, and lays a mode out on its strings. ReadTuning swaps
 * a known name for its note text and reads that just like typed notes, so both pass the same
 * checks. ModeFretboard takes the resulting strings and finds the degree under each fret by pitch
 * class, storing its index so that the spelling stays with the mode.
 */
#include "notation/fretboard.h"

#include <algorithm>

#include "notation/note_input.h"

namespace armilo {
namespace {

// The usual tunings: name, the same in ASCII, the open strings as written for the instrument.
constexpr std::array<NamedTuning, 12> kTunings = {{
    {"guitare", "guitare", "E2 A2 D3 G3 B3 E4"},
    {"guitare 7 cordes", "guitare7", "B1 E2 A2 D3 G3 B3 E4"},
    {"basse", "basse", "E1 A1 D2 G2"},
    {"basse 5 cordes", "basse5", "B0 E1 A1 D2 G2"},
    {"ukulélé", "ukulele", "G4 C4 E4 A4"},
    {"mandoline", "mandoline", "G3 D4 A4 E5"},
    {"violon", "violon", "G3 D4 A4 E5"},
    {"alto", "alto", "C3 G3 D4 A4"},
    {"violoncelle", "violoncelle", "C2 G2 D3 A3"},
    {"open D", "openD", "D2 A2 D3 +F3 A3 D4"},
    {"DADGAD", "dadgad", "D2 A2 D3 G3 A3 D4"},
    {"drop D", "dropD", "D2 A2 D3 G3 B3 E4"},
}};

bool IsSeparator(char c) { return c == ' ' || c == ',' || c == '\t' || c == '\n' || c == '\r'; }

// ASCII letters folded to lower case, the rest as it is: « Open d » is « open D ».
bool SameName(std::string_view a, std::string_view b) {
    const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c; };
    // std::equal reads as many bytes of `b` as `a` has, so the sizes are compared first.
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(),
                                              [&](char x, char y) { return lower(x) == lower(y); });
}

std::string_view Trimmed(std::string_view text) {
    while (!text.empty() && IsSeparator(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsSeparator(text.back())) text.remove_suffix(1);
    return text;
}

// One note with its octave, read into `reading` or refused there.
void ReadString(std::string_view word, TuningReading& reading) {
    // Ends up where the trailing digits start: 2 for "Eb2", which splits into "Eb" and "2".
    std::size_t digits = word.size();
    while (digits > 0 && word[digits - 1] >= '0' && word[digits - 1] <= '9') --digits;
    const std::string_view name = word.substr(0, digits);
    const auto octave = OneOrTwoDigits(word.substr(digits));
    const auto note = ParseNoteInput(name);
    if (!note) {
        // A note alone reads as a note, an octave alone or anything else does not.
        reading.problem = TuningProblem::UnreadableNote;
    } else if (!octave) {
        reading.problem =
            digits == word.size() ? TuningProblem::NoOctave : TuningProblem::UnreadableNote;
    } else if (PitchNumber({*note, *octave}) > kHighestOpenPitch) {
        reading.problem = TuningProblem::TooHigh;
    } else {
        reading.strings.push_back({*note, *octave});
        return;
    }
    // Only a refused word gets here, as a note that could be read has already returned.
    reading.word = word;
}

}  // namespace

std::span<const NamedTuning> NamedTunings() { return kTunings; }

TuningReading ReadTuning(std::string_view text) {
    const std::string_view wanted = Trimmed(text);
    // The whole text is tried as a name before it is split, because names such as « drop D » hold
    // blanks.
    for (const NamedTuning& tuning : kTunings) {
        if (SameName(wanted, tuning.name) || SameName(wanted, tuning.ascii)) {
            // The notes of a table row match no tuning's name, so the inner call goes straight on
            // to read them.
            return ReadTuning(tuning.notes);
        }
    }
    TuningReading reading;
    std::size_t count = 0;
    for (std::size_t at = 0; at < text.size();) {
        if (IsSeparator(text[at])) {
            ++at;
            continue;
        }
        std::size_t end = at;
        while (end < text.size() && !IsSeparator(text[end])) ++end;
        // Words are counted even after a refusal, but none is read after the first one, so its
        // problem and word are the ones reported.
        ++count;
        if (reading.ok()) ReadString(text.substr(at, end - at), reading);
        at = end;
    }
    if (count == 0) {
        reading.problem = TuningProblem::Empty;
    } else if (reading.ok() && count > kMaxStrings) {
        reading.problem = TuningProblem::TooManyStrings;
        reading.word = std::to_string(count);
    }
    // Drops the strings read before the problem, so that a refused reading does not hold half a
    // tuning.
    if (!reading.ok()) reading.strings.clear();
    return reading;
}

std::string PlacedNoteText(PlacedNote placed) {
    return BareNoteText(placed.note) + std::to_string(placed.octave);
}

std::vector<FretboardString> ModeFretboard(const std::array<SpelledNote, 7>& mode,
                                           const Tuning& tuning, int frets) {
    frets = std::clamp(frets, kMinFrets, kMaxFrets);
    // The degree of each pitch class; a mode's seven notes have seven pitch classes.
    std::array<int, 12> degreeOf{};
    // Zero is the index of the first degree, so a pitch class outside the mode needs a value of
    // its own.
    degreeOf.fill(kNoDegree);
    for (std::size_t d = 0; d < mode.size(); ++d)
        degreeOf[static_cast<std::size_t>(PitchClass(mode[d]))] = static_cast<int>(d);
    std::vector<FretboardString> strings;
    strings.reserve(tuning.size());
    for (const PlacedNote& open : tuning) {
        FretboardString string{open, PitchNumber(open), {}};
        string.degrees.reserve(static_cast<std::size_t>(frets) + 1);
        const int openClass = PitchClass(open.note);
        for (int fret = 0; fret <= frets; ++fret) {
            // Each fret is a semitone, and the remainder brings the sum back into one octave: open
            // E (4) at fret 8 gives 12 % 12 = 0, the place of C.
            string.degrees.push_back(degreeOf[static_cast<std::size_t>((openClass + fret) % 12)]);
        }
        strings.push_back(std::move(string));
    }
    return strings;
}

}  // namespace armilo
