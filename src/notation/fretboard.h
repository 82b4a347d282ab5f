// A mode on the strings of an instrument: tunings as data (the usual ones by name, any other
// typed as notes with octaves), and on each string, fret by fret, which degree of the mode sounds
// there. A fret's label is the mode's own spelling of its pitch class, never an enharmonic: the
// open E string of a mode with F♭ shows F♭.
#pragma once

#include <array>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "notation/notation.h"

namespace armilo {

inline constexpr int kDefaultFrets = 12;
inline constexpr int kMinFrets = 1;
inline constexpr int kMaxFrets = 24;
inline constexpr std::size_t kMaxStrings = 12;
// The highest open string whose 24th fret still has a MIDI number (G7).
inline constexpr int kHighestOpenPitch = 127 - kMaxFrets;

// Strings in the order the tuning is written: the guitar's low E first, the ukulele's G4 first.
using Tuning = std::vector<PlacedNote>;

struct NamedTuning {
    std::string_view name;   // as the window lists it: « guitare 7 cordes »
    std::string_view ascii;  // as a command line types it: "guitare7"
    std::string_view notes;  // "B1 E2 A2 D3 G3 B3 E4"
};

// The usual tunings, in the order the window lists them.
std::span<const NamedTuning> NamedTunings();

enum class TuningProblem {
    None,
    Empty,           // no note at all
    UnreadableNote,  // `word` is neither a tuning's name nor a note in a notation
    NoOctave,        // `word` is a note without its octave
    TooHigh,         // `word` lies above kHighestOpenPitch
    TooManyStrings,  // more than kMaxStrings notes; `word` is their count
};

struct TuningReading {
    Tuning strings;
    TuningProblem problem = TuningProblem::None;
    std::string word;  // what the problem is about
    bool ok() const { return problem == TuningProblem::None; }
};

// A tuning's name (French or ASCII, any case) or its notes with octaves in scientific numbering
// (C4 is middle C), separated by blanks or commas, each in a notation of the search: "E2", "-B1",
// "Eb2", "mib2", "ré3".
TuningReading ReadTuning(std::string_view text);

// The table's sign text of the note without a natural's blank, then its octave: "E2", "-B1".
std::string PlacedNoteText(PlacedNote placed);

inline constexpr int kNoDegree = -1;

// One string of a mode's fretboard: for each fret from 0 (open) up, the index (0..6) of the
// mode's degree whose pitch class sounds there, or kNoDegree.
struct FretboardString {
    PlacedNote open;
    int openPitch = 0;  // MIDI number of the open string
    std::vector<int> degrees;
    bool operator==(const FretboardString&) const = default;
};

// The strings of `tuning` with frets 0 .. `frets` (clamped to kMinFrets..kMaxFrets).
std::vector<FretboardString> ModeFretboard(const std::array<SpelledNote, 7>& mode,
                                           const Tuning& tuning, int frets);

// How many dots a fret carries on the neck: 1 on 3, 5, 7, 9, 15, 17, 19, 21; 2 on 12 and 24.
constexpr int FretMarkerDots(int fret) {
    if (fret <= 0) return 0;
    const int inOctave = fret % 12;
    if (inOctave == 0) return 2;
    return inOctave == 3 || inOctave == 5 || inOctave == 7 || inOctave == 9 ? 1 : 0;
}

}  // namespace armilo
