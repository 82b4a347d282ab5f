// Whether an answer is right, and why not: letter and signs for written notes, the root and the
// shape for a chord's name, the sound for a mode heard, the spelling for a scale found. The
// verdict holds kinds and values only; each face words them.
#pragma once

#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "exercises/exercise.h"

namespace armilo {

enum class Mistake {
    None,
    NoteCount,                // more or fewer notes than asked for
    SameSoundOtherLetter,     // the note sounds right but stands on another letter (E♭ for D♯)
    OtherSigns,               // the right letter with other signs (D for D♯)
    OtherNote,                // another letter and another sound
    OtherOrder,               // the right notes in another order
    OtherRoot,                // a chord's name on another root
    OtherShape,               // a chord's name with other intervals
    OtherSize,                // a triad for a seventh chord, or the reverse
    OtherMode,                // a mode heard: the answer sounds otherwise
    SameSoundsOtherSpelling,  // a scale found: it sounds as the notes shown, spelled otherwise
    OtherNotes,               // a scale found: it does not hold the notes shown
    Unreadable,               // a chord's name that names no chord
};

// One note of an answer against the note asked for at its place.
struct NoteMistake {
    int index = 0;  // 0-based place in the answer
    SpelledNote given;
    SpelledNote expected;
    Mistake kind = Mistake::OtherNote;
};

struct Verdict {
    Mistake reason = Mistake::None;  // None: the answer is right
    std::vector<NoteMistake> notes;  // each wrong note, in order
    int givenCount = 0;              // NoteCount: how many notes came, and how many were asked
    int expectedCount = 0;
    bool right() const { return reason == Mistake::None; }
};

// How `given` differs from `expected`: None, SameSoundOtherLetter, OtherSigns or OtherNote.
Mistake CompareNotes(SpelledNote given, SpelledNote expected);

// A Write question: the mode's seven notes from its first, degree by degree.
Verdict CheckWrittenMode(const Question& question, std::span<const SpelledNote> notes);

// A Chord question answered by the chord's notes, root first.
Verdict CheckChordNotes(const Question& question, std::span<const SpelledNote> notes);

// A chord named by its root and its shape: "F#m7", "fa♯ m7", "fa# mineur septième", "D",
// "C#(3d 5d)", "do♯ tierce diminuée, quinte diminuée"; the shape as the chord list writes it.
struct ChordNameAnswer {
    SpelledNote root;
    int size = 3;
    std::array<ChordInterval, 3> intervals{};
};
// A face's own name for a chord's shape ("major triad"), read beside the core's: the core
// holds no wording of a language other than its data's.
using ChordShapeNamer = std::function<std::string(const Chord&)>;
std::optional<ChordNameAnswer> ParseChordName(std::string_view text,
                                              const ChordShapeNamer& otherName = {});

// A Chord question answered by a name (nothing: a text that names no chord).
Verdict CheckChordName(const Question& question, const std::optional<ChordNameAnswer>& name);

// A Chord question answered by a typed text: its notes when it reads as two or more notes,
// otherwise its name.
Verdict CheckChordText(const Question& question, std::string_view text,
                       const ChordShapeNamer& otherName = {});

// A Hear question answered by a scale and one of its modes (1..7): right when it sounds as the
// mode played, on the same tonic.
Verdict CheckHeardMode(const Question& question, const CatalogueScale& scale, int mode);

// A Find question answered by a scale, a mode (1..7) and a tonic (1..7 in LetterOrder).
Verdict CheckFoundScale(const Question& question, const CatalogueScale& scale, int mode, int tonic);

}  // namespace armilo
