// Notes as a user types them, in any of three notations: the table's own sign texts (« -E »,
// « xF », « E »), letters with ASCII signs (« Eb », « F## ») or French names (« mib », « fa## »,
// « ré », « re »). The music signs ♯ ♭ 𝄪 𝄫 that the windows show are read too, so a name copied
// from a window reads back.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "notation/notation.h"

namespace armilo {

inline constexpr std::size_t kMaxQueryNotes = 7;

// One note in one of the notations; nothing when it is none of them or has more than five signs.
std::optional<SpelledNote> ParseNoteInput(std::string_view text);

// Why a list of notes was refused; the faces word it, with the three notations.
enum class NoteListProblem { None, UnreadableNote, NoNote, TooManyNotes };

struct NoteList {
    std::vector<SpelledNote> notes;  // in the order typed, repeats kept; empty when refused
    NoteListProblem problem = NoteListProblem::None;
    std::string word;       // UnreadableNote: the first unreadable note, as typed
    std::size_t count = 0;  // TooManyNotes: how many notes were typed
    bool ok() const { return problem == NoteListProblem::None; }
};

// One to seven notes separated by blanks or commas. A refusal names the first unreadable note,
// or says the list is empty or too long.
NoteList ParseNoteList(std::string_view text);

}  // namespace armilo
