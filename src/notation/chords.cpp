/*
 * Stacks every second note of a mode into triads and seventh chords, then words them as names,
 * symbols and numerals. ChordOnDegree stores the notes with their intervals from the root, and the
 * chord's name and quality are later derived from those intervals alone. ShapeOf looks them up in
 * kNamedShapes, where the row number doubles as the ChordShape value. A chord without a row is
 * spelled out interval by interval. ChordCells gathers the results into one row of the list.
 */
#include "notation/chords.h"

#include <cctype>
#include <span>
#include <string_view>

#include "notation/note_names.h"

namespace armilo {
namespace {

// Semitones of the major third, perfect fifth and major seventh: quality 0 of each number.
int ReferenceSemitones(int number) {
    switch (number) {
        case 3:
            return 4;
        case 5:
            return 7;
        case 7:
            return 11;
        default:
            return 0;
    }
}

// One named shape: the qualities of its third, fifth and (in a seventh chord) seventh.
struct NamedShape {
    int size;
    // Third, fifth, seventh. A triad's last entry is a filler that ShapeOf does not compare.
    std::array<int, 3> qualities;
    std::string_view symbol;       // ASCII, after the root
    std::string_view musicSymbol;  // with the music signs, after the root
};

// The shapes harmony names, in ChordShape's order; every other one is named by its intervals.
constexpr std::array<NamedShape, 11> kNamedShapes = {{
    {3, {0, 0, 0}, "", ""},
    {3, {-1, 0, 0}, "m", "m"},
    {3, {-1, -1, 0}, "dim", "dim"},
    {3, {0, 1, 0}, "aug", "aug"},
    {4, {0, 0, -1}, "7", "7"},
    {4, {0, 0, 0}, "maj7", "maj7"},
    {4, {-1, 0, -1}, "m7", "m7"},
    {4, {-1, -1, -1}, "m7b5", "m7♭5"},
    {4, {-1, -1, -2}, "dim7", "dim7"},
    {4, {-1, 0, 0}, "mMaj7", "mMaj7"},
    {4, {0, 1, 0}, "augMaj7", "augMaj7"},
}};
// ShapeOf casts a row number to ChordShape, and ChordName indexes kChordShapeNames with it. Only
// the lengths are checked here, so a new shape must take the same place in the table, the enum and
// the names.
static_assert(kNamedShapes.size() == kChordShapeNames.size());

const NamedShape* FindShape(const Chord& chord) {
    const ChordShape shape = ShapeOf(chord);
    return shape == ChordShape::Other ? nullptr : &kNamedShapes[static_cast<std::size_t>(shape)];
}

// The view points into `chord`, which must outlive it. It leaves out the unused fourth note of a
// triad.
std::span<const SpelledNote> NotesOf(const Chord& chord) {
    const int count = chord.size == 4 ? 4 : 3;
    return std::span<const SpelledNote>(chord.notes).first(static_cast<std::size_t>(count));
}

// "doublement " .. "quintuplement " for two to five steps past diminished or augmented.
constexpr std::array<std::string_view, 6> kMultiples = {
    "", "", "doublement ", "triplement ", "quadruplement ", "quintuplement "};

// Once has an empty prefix and 2 to 5 take a word from the table; from 6 on the count follows, as
// in « diminuée 6 fois ».
std::string Multiplied(int times, std::string_view quality) {
    if (times < static_cast<int>(kMultiples.size())) {
        return std::string(kMultiples[static_cast<std::size_t>(times)]).append(quality);
    }
    return std::string(quality) + " " + std::to_string(times) + " fois";
}

// A quality of -1 is diminished on a fifth but minor on a third or a seventh, hence the separate
// case wherever a quality is worded.
bool IsPerfectNumber(int number) { return number == 5; }

}  // namespace

ChordInterval IntervalBetween(SpelledNote root, SpelledNote note) {
    const int steps = Wrap7(note.letter - root.letter);
    const int rootLetter = Wrap7(root.letter);
    // Going up past the seventh letter adds an octave. From A (letter 5) to C (letter 0), steps is
    // 2 and 5 + 2 reaches 7, so natural is 0 - 9 + 12 = 3. Without signs the quality is 3 - 4 =
    // -1, a minor third; C sharp makes it 0, major.
    const int natural = LetterSemitones(rootLetter + steps) - LetterSemitones(rootLetter) +
                        (rootLetter + steps >= 7 ? 12 : 0);
    const int number = steps + 1;
    return {number, natural + note.signs - root.signs - ReferenceSemitones(number)};
}

// Wrap7 carries the stack round the end of the mode: a seventh chord on degree 5 takes indices 4,
// 6, 1 and 3. Any size other than 4 gives a triad.
Chord ChordOnDegree(const std::array<SpelledNote, 7>& mode, int degree, int size) {
    Chord chord;
    chord.size = size == 4 ? 4 : 3;
    const int root = Wrap7(degree - 1);
    for (int i = 0; i < chord.size; ++i) {
        chord.notes[static_cast<std::size_t>(i)] =
            mode[static_cast<std::size_t>(Wrap7(root + 2 * i))];
    }
    // Each interval is measured from the root, not from the note below. A triad leaves
    // intervals[2] at its default, so that triads with the same notes compare equal.
    for (int i = 1; i < chord.size; ++i) {
        chord.intervals[static_cast<std::size_t>(i - 1)] =
            IntervalBetween(chord.notes[0], chord.notes[static_cast<std::size_t>(i)]);
    }
    return chord;
}

std::array<DegreeChords, 7> ModeChords(const std::array<SpelledNote, 7>& mode) {
    std::array<DegreeChords, 7> chords{};
    for (int d = 1; d <= 7; ++d) {
        chords[static_cast<std::size_t>(d - 1)] = {d, ChordOnDegree(mode, d, 3),
                                                   ChordOnDegree(mode, d, 4)};
    }
    return chords;
}

IntervalWords WordsOf(ChordInterval interval) {
    const int q = interval.quality;
    if (IsPerfectNumber(interval.number)) {
        if (q == 0) return {QualityWord::Perfect, 1};
        return q < 0 ? IntervalWords{QualityWord::Diminished, -q}
                     : IntervalWords{QualityWord::Augmented, q};
    }
    if (q == 0) return {QualityWord::Major, 1};
    if (q == -1) return {QualityWord::Minor, 1};
    // Minor lies between major and diminished here, so the count starts one step later than on a
    // fifth: a third is doubly diminished at -3, a fifth at -2.
    return q < 0 ? IntervalWords{QualityWord::Diminished, -q - 1}
                 : IntervalWords{QualityWord::Augmented, q};
}

ChordShape ShapeOf(const Chord& chord) {
    for (std::size_t s = 0; s < kNamedShapes.size(); ++s) {
        const NamedShape& shape = kNamedShapes[s];
        // A triad must not match on the first two intervals of a seventh chord. Equal sizes also
        // keep the loop below within the three intervals.
        if (shape.size != chord.size) continue;
        bool same = true;
        for (int i = 0; i < chord.size - 1; ++i) {
            same = same && shape.qualities[static_cast<std::size_t>(i)] ==
                               chord.intervals[static_cast<std::size_t>(i)].quality;
        }
        if (same) return static_cast<ChordShape>(s);
    }
    return ChordShape::Other;
}

std::span<const ChordInterval> IntervalsOf(const Chord& chord) {
    const int count = chord.size == 4 ? 3 : 2;
    return std::span<const ChordInterval>(chord.intervals).first(static_cast<std::size_t>(count));
}

std::string IntervalName(ChordInterval interval) {
    std::string name = interval.number == 3   ? "tierce "
                       : interval.number == 5 ? "quinte "
                       : interval.number == 7 ? "septième "
                                              : std::to_string(interval.number) + " ";
    const IntervalWords words = WordsOf(interval);
    switch (words.word) {
        case QualityWord::Major:
            return name + "majeure";
        case QualityWord::Minor:
            return name + "mineure";
        case QualityWord::Perfect:
            return name + "juste";
        case QualityWord::Diminished:
            return name + Multiplied(words.times, "diminuée");
        case QualityWord::Augmented:
            return name + Multiplied(words.times, "augmentée");
    }
    return name;
}

std::string IntervalSymbol(ChordInterval interval) {
    std::string symbol = std::to_string(interval.number);
    const int q = interval.quality;
    const bool perfect = IsPerfectNumber(interval.number);
    if (q == 0) return symbol + (perfect ? "J" : "M");
    if (q == -1 && !perfect) return symbol + "m";
    // The letter is repeated once per step: a fifth of +2 gives 5AA, and a third of -3 gives 3 - 1
    // = 2 letters, 3dd.
    const int times = q > 0 ? q : (perfect ? -q : -q - 1);
    return symbol.append(static_cast<std::size_t>(times), q > 0 ? 'A' : 'd');
}

std::string ChordName(const Chord& chord) {
    if (const ChordShape shape = ShapeOf(chord); shape != ChordShape::Other)
        return std::string(kChordShapeNames[static_cast<std::size_t>(shape)]);
    std::string name;
    for (const ChordInterval& interval : IntervalsOf(chord)) {
        if (!name.empty()) name += ", ";
        name += IntervalName(interval);
    }
    return name;
}

std::string ChordQualitySymbol(const Chord& chord) {
    if (const NamedShape* shape = FindShape(chord)) return std::string(shape->symbol);
    std::string symbol = "(";
    for (const ChordInterval& interval : IntervalsOf(chord)) {
        if (symbol.size() > 1) symbol += ' ';
        symbol += IntervalSymbol(interval);
    }
    return symbol + ")";
}

std::string ChordQualityMusicSymbol(const Chord& chord) {
    if (const NamedShape* shape = FindShape(chord)) return std::string(shape->musicSymbol);
    return ChordQualitySymbol(chord);
}

std::string ChordAsciiSymbol(const Chord& chord) {
    return AsciiName(chord.notes[0]) + ChordQualitySymbol(chord);
}

std::string ChordFrenchSymbol(const Chord& chord) {
    // A syllable runs into a quality written in letters (« rém »): a blank keeps them apart.
    const std::string quality = ChordQualityMusicSymbol(chord);
    // A major triad has an empty quality and gets the bare root, without a trailing blank.
    return FrenchName(chord.notes[0]) + (quality.empty() ? "" : " " + quality);
}

std::string ChordNoteTexts(const Chord& chord) {
    std::string texts;
    for (const SpelledNote& note : NotesOf(chord)) {
        if (!texts.empty()) texts += ' ';
        std::string text = NoteText(note);
        // A leading blank from NoteText is dropped, since the separator has already been added and
        // two blanks would follow each other.
        texts += text.starts_with(' ') ? text.substr(1) : text;
    }
    return texts;
}

std::string ChordFrenchNotes(const Chord& chord) {
    std::string names;
    for (const SpelledNote& note : NotesOf(chord)) {
        if (!names.empty()) names += ' ';
        names += FrenchName(note);
    }
    return names;
}

std::string DegreeNumeral(int degree) {
    constexpr std::array<std::string_view, 7> kNumerals = {"I", "II", "III", "IV",
                                                           "V", "VI", "VII"};
    return degree >= 1 && degree <= 7 ? std::string(kNumerals[static_cast<std::size_t>(degree - 1)])
                                      : std::to_string(degree);
}

std::string TriadNumeral(const Chord& triad, int degree) {
    std::string numeral = DegreeNumeral(degree);
    // The letters are lowered before the signs are added, because tolower works byte by byte and
    // "°" takes several bytes in UTF-8. B D F has a third and a fifth of -1 and becomes "vii°" on
    // degree 7.
    if (triad.third().quality < 0) {
        for (char& c : numeral) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    if (triad.fifth().quality < 0) numeral += "°";
    if (triad.fifth().quality > 0) numeral += "+";
    return numeral;
}

std::array<std::string, 7> ChordCells(const DegreeChords& chords, ChordSpelling spelling) {
    const bool french = spelling == ChordSpelling::French;
    const auto symbol = [french](const Chord& c) {
        return french ? ChordFrenchSymbol(c) : ChordAsciiSymbol(c);
    };
    const auto notes = [french](const Chord& c) {
        return french ? ChordFrenchNotes(c) : ChordNoteTexts(c);
    };
    // The cells must keep the order of kChordCaptions. Only the French numeral shows the triad's
    // quality; the ASCII one stays in upper case. Chord names are the same in both spellings.
    return {french ? TriadNumeral(chords.triad, chords.degree) : DegreeNumeral(chords.degree),
            symbol(chords.triad),
            notes(chords.triad),
            ChordName(chords.triad),
            symbol(chords.seventh),
            notes(chords.seventh),
            ChordName(chords.seventh)};
}

}  // namespace armilo
