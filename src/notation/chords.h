// The chords a mode gives: on each degree the triad (degrees k, k+2, k+4, counted round the
// seven) and the seventh chord (k .. k+6), every note as the mode spells it. Intervals come from
// the letters and the signs, never from pitch classes, so a chord on B sharp stays on B sharp and
// its third is always two letters up. One table names the usual shapes; any other shape is named
// by its intervals.
#pragma once

#include <array>
#include <span>
#include <string>
#include <string_view>

#include "notation/notation.h"

namespace armilo {

// An interval from a chord's root, by letters: `number` 3, 5 or 7 (two, four or six letters up)
// and `quality`, its semitones against the major third, perfect fifth or major seventh of the
// same letters: for a third or a seventh 0 major, -1 minor, -2 diminished, -3 doubly diminished,
// +1 augmented; for a fifth 0 perfect, -1 diminished, +1 augmented, +2 doubly augmented.
struct ChordInterval {
    int number = 3;
    int quality = 0;
    bool operator==(const ChordInterval&) const = default;
};

// The interval from `root` up to `note`: its number from the letters, its semitones from the
// letters' natural steps and the two notes' signs.
ChordInterval IntervalBetween(SpelledNote root, SpelledNote note);

struct Chord {
    int size = 3;                              // 3 for a triad, 4 for a seventh chord
    std::array<SpelledNote, 4> notes{};        // root first; the fourth only in a seventh
    std::array<ChordInterval, 3> intervals{};  // third, fifth, seventh from the root
    bool operator==(const Chord&) const = default;

    ChordInterval third() const { return intervals[0]; }
    ChordInterval fifth() const { return intervals[1]; }
};

// The chord of `size` (3 or 4) notes on degree `degree` (1..7) of a mode's seven notes.
Chord ChordOnDegree(const std::array<SpelledNote, 7>& mode, int degree, int size);

struct DegreeChords {
    int degree = 1;  // 1..7
    Chord triad;
    Chord seventh;
    bool operator==(const DegreeChords&) const = default;
};

// The triad and the seventh chord on each of the seven degrees, degree 1 first.
std::array<DegreeChords, 7> ModeChords(const std::array<SpelledNote, 7>& mode);

// "tierce", "quinte", "septième" and its quality: "tierce majeure", "quinte juste",
// "quinte doublement augmentée".
std::string IntervalName(ChordInterval interval);
// The same for scripts: "3M", "3m", "5J", "5d", "5A", "3dd", "5AA".
std::string IntervalSymbol(ChordInterval interval);

// How an interval's quality is said: major, minor or perfect, or `times` times diminished or
// augmented ("doublement diminuée": 2).
enum class QualityWord { Major, Minor, Perfect, Diminished, Augmented };
struct IntervalWords {
    QualityWord word = QualityWord::Major;
    int times = 1;
};
IntervalWords WordsOf(ChordInterval interval);

// The shapes harmony names, in the order of kChordShapeNames; Other for a shape named by its
// intervals. Each face words them in its language; the French names are the scripts' data.
enum class ChordShape {
    MajorTriad,
    MinorTriad,
    DiminishedTriad,
    AugmentedTriad,
    DominantSeventh,
    MajorSeventh,
    MinorSeventh,
    HalfDiminishedSeventh,
    DiminishedSeventh,
    MinorMajorSeventh,
    AugmentedMajorSeventh,
    Other
};
inline constexpr std::array<std::string_view, 11> kChordShapeNames = {
    "parfait majeur",           "parfait mineur",
    "quinte diminuée",          "quinte augmentée",
    "septième de dominante",    "septième majeure",
    "mineur septième",          "demi-diminué",
    "septième diminuée",        "mineur septième majeure",
    "augmenté septième majeure"};
ChordShape ShapeOf(const Chord& chord);
// The third and fifth of a triad, and the seventh of a seventh chord.
std::span<const ChordInterval> IntervalsOf(const Chord& chord);

// The chord's name in French: « parfait majeur », « septième de dominante », ...; another shape
// by all its intervals, « tierce diminuée, quinte diminuée ».
std::string ChordName(const Chord& chord);
// The quality after the root for scripts: "" "m" "dim" "aug" "7" "maj7" "m7" "m7b5" "dim7"
// "mMaj7" "augMaj7", or the intervals in parentheses, "(3d 5d)".
std::string ChordQualitySymbol(const Chord& chord);
// The same with the flat sign for a screen: "m7♭5".
std::string ChordQualityMusicSymbol(const Chord& chord);
// The root in ASCII, then the quality: "Eb", "F##m7", "Cbbbbb(3d 5d)".
std::string ChordAsciiSymbol(const Chord& chord);
// The root in French fixed-do, then a blank and the quality: "mi♭", "fa𝄪 m7", "si♭ m7♭5".
std::string ChordFrenchSymbol(const Chord& chord);

// The chord's notes as the tables write them, without the blank before a natural letter, one
// blank between two: "D -F A".
std::string ChordNoteTexts(const Chord& chord);
// Its notes in French fixed-do: "ré fa la".
std::string ChordFrenchNotes(const Chord& chord);

// The degree as a Roman numeral, "I" .. "VII".
std::string DegreeNumeral(int degree);
// The degree as harmony writes it for its triad: upper case for a major or wider third, lower
// case for a narrower one, then "°" for a fifth below perfect and "+" above: "ii", "vii°",
// "III+".
std::string TriadNumeral(const Chord& triad, int degree);

// The seven columns of a mode's chord list, one row a degree.
inline constexpr std::array<std::string_view, 7> kChordCaptions = {"degré",
                                                                   "triade",
                                                                   "notes de la triade",
                                                                   "nom de la triade",
                                                                   "septième",
                                                                   "notes de la septième",
                                                                   "nom de la septième"};

// How a chord list writes its notes: ASCII letters and the table's signs for scripts, or French
// fixed-do with the music signs for people.
enum class ChordSpelling { Ascii, French };

// One degree's row of the list: for scripts "V", "A(3M 5d)", "A +C -E", name, "A(3M 5d 7m)",
// "A +C -E G", name; for people "V°", "la (3M 5d)", "la do♯ mi♭", ... with the same names.
std::array<std::string, 7> ChordCells(const DegreeChords& chords, ChordSpelling spelling);

}  // namespace armilo
