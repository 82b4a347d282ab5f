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

struct NoteList {
    std::vector<SpelledNote> notes;  // in the order typed, repeats kept
    std::string error;               // French, empty when every note was read
    bool ok() const { return error.empty(); }
};

// One to seven notes separated by blanks or commas. The message of a refusal names the first
// unreadable note (or says the list is empty or too long) and shows the three notations.
NoteList ParseNoteList(std::string_view text);

// The three ways to write a note, as the messages and the help give them.
std::string_view NoteNotationsHint();

}  // namespace armilo
