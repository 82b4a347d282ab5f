#include "notation/note_input.h"

#include <array>
#include <utility>

namespace armilo {
namespace {

constexpr int kMaxSigns = 5;

// Fixed-do syllables and the letter each names; « re » is « ré » typed without its accent.
constexpr std::array<std::pair<std::string_view, int>, 8> kSyllables = {{
    {"do", 0},
    {"ré", 1},
    {"re", 1},
    {"mi", 2},
    {"fa", 3},
    {"sol", 4},
    {"la", 5},
    {"si", 6},
}};

// Sign characters after a letter or a name, and what each counts.
constexpr std::array<std::pair<std::string_view, int>, 6> kSignCharacters = {{
    {"#", 1},
    {"b", -1},
    {"♯", 1},
    {"♭", -1},
    {"𝄪", 2},
    {"𝄫", -2},
}};

bool IsSeparator(char c) { return c == ' ' || c == ',' || c == '\t' || c == '\n' || c == '\r'; }

// The count of a run of signs all of one direction, at most five; nothing for anything else.
std::optional<int> SignRun(std::string_view text) {
    int count = 0;
    int direction = 0;
    while (!text.empty()) {
        bool known = false;
        for (const auto& [sign, value] : kSignCharacters) {
            if (!text.starts_with(sign)) continue;
            const int way = value < 0 ? -1 : 1;
            if (direction != 0 && way != direction) return std::nullopt;
            direction = way;
            count += value;
            text.remove_prefix(sign.size());
            known = true;
            break;
        }
        if (!known || count > kMaxSigns || count < -kMaxSigns) return std::nullopt;
    }
    return count;
}

// ASCII letters in lower case, « É » as « é », and a combining acute after « e » folded into
// « é », so that « RÉ », « Ré » and a decomposed « ré » read alike.
std::string FoldedName(std::string_view text) {
    std::string folded;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (text.substr(i).starts_with("É")) {
            folded += "é";
            ++i;
        } else if ((c == 'e' || c == 'E') && text.substr(i + 1).starts_with("\xCC\x81")) {
            folded += "é";
            i += 2;
        } else if (c >= 'A' && c <= 'Z') {
            folded += static_cast<char>(c - 'A' + 'a');
        } else {
            folded += c;
        }
    }
    return folded;
}

std::optional<SpelledNote> LetterWithSigns(std::string_view text) {
    if (text.empty()) return std::nullopt;
    const std::size_t letter = LetterOrder.find(text.front());
    if (letter == std::string_view::npos) return std::nullopt;
    const auto signs = SignRun(text.substr(1));
    if (!signs) return std::nullopt;
    return SpelledNote{static_cast<int>(letter), *signs};
}

std::optional<SpelledNote> FrenchNameWithSigns(std::string_view text) {
    const std::string folded = FoldedName(text);
    for (const auto& [syllable, letter] : kSyllables) {
        if (!std::string_view(folded).starts_with(syllable)) continue;
        const auto signs = SignRun(std::string_view(folded).substr(syllable.size()));
        if (signs) return SpelledNote{letter, *signs};
    }
    return std::nullopt;
}

}  // namespace

std::optional<SpelledNote> ParseNoteInput(std::string_view text) {
    // Table texts have their sign before the letter; a natural note's blank sign is dropped.
    if (const auto note = ParseNoteText(text)) return note;
    if (const auto note = LetterWithSigns(text)) return note;
    return FrenchNameWithSigns(text);
}

NoteList ParseNoteList(std::string_view text) {
    NoteList list;
    std::size_t count = 0;
    std::size_t at = 0;
    while (at < text.size()) {
        if (IsSeparator(text[at])) {
            ++at;
            continue;
        }
        std::size_t end = at;
        while (end < text.size() && !IsSeparator(text[end])) ++end;
        const std::string_view word = text.substr(at, end - at);
        at = end;
        ++count;
        if (!list.ok()) continue;  // the first bad note is the one named; the rest is counted
        if (const auto note = ParseNoteInput(word)) {
            list.notes.push_back(*note);
        } else {
            list.problem = NoteListProblem::UnreadableNote;
            list.word = std::string(word);
        }
    }
    if (count == 0) {
        list.problem = NoteListProblem::NoNote;
    } else if (count > kMaxQueryNotes) {
        list.problem = NoteListProblem::TooManyNotes;
        list.count = count;
    }
    if (!list.ok()) list.notes.clear();
    return list;
}

}  // namespace armilo
