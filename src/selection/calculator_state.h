// The memory that every click handler shares. One instance per face: the window's lives from
// program start to end, the command-line tool makes its own.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "common/texts.h"

namespace armilo {

// Members are declared in the order of their meaning below; C++ destroys them in reverse,
// which is the release order the program wants at its end.
struct CalculatorState {
    int CurrentMode = 0;    // mode at which the summary reads patterns, 1..7 (0: none yet)
    int ChosenMode = 0;     // mode the user chose, 1..7 (0: none yet)
    int TonicIndex = 0;     // 1-based position of the tonic in LetterOrder (0: none yet)
    int FamilyCursor = 0;   // family being summarised or shown; 7 after a summary
    std::string TonicName;  // caption last chosen in the tonic group
    Texts7 ModeNames;       // element m-1 names mode m
    Texts7 NoteLetters;     // natural letters from the tonic upwards
    Texts7 ScaleLabels;     // by family: caption last chosen (a label or "annuler")
    Texts7 StepPatterns;    // by family: empty, NoneMarker or a catalogue pattern
    Texts7 DisplayLetters;  // NoteLetters as they stood at the last summary
    std::array<int, 7> FamilyMarks{};  // by family: k+1 once family k was clicked, else 0
    // By family, the note text of each degree; 7 x 7 after a summary, no rows before.
    std::vector<std::vector<std::string>> SpelledNotes;
    // By family, by mode row, the formula text of each degree; 7 x 7 x 7 after a summary.
    std::vector<std::vector<std::vector<std::string>>> DegreeFormulas;
    // The same two tables as numbers, written with them: by family the signs on each degree's
    // letter (the letters are DisplayLetters; none for a family the summary skipped), and by
    // family and mode row the signs of each degree of the formula. 7 x 7 and 7 x 7 x 7 after a
    // summary, no rows before.
    std::vector<std::optional<std::array<int, 7>>> NoteSigns;
    std::vector<std::array<std::array<int, 7>, 7>> FormulaSigns;
};

}  // namespace armilo
