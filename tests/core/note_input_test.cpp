#include "notation/note_input.h"

#include <gtest/gtest.h>

namespace armilo {
namespace {

constexpr SpelledNote C{0, 0}, E{2, 0};

TEST(NoteInput, ReadsTheThreeNotations) {
    const struct {
        std::string_view text;
        SpelledNote note;
    } table[] = {
        // The table's sign texts; a natural note drops its blank sign.
        {"-E", {2, -1}},
        {"xF", {3, 2}},
        {"E", {2, 0}},
        {"o*B", {6, -5}},
        {"x^F", {3, 5}},
        {"+^G", {4, 4}},
        {"*A", {5, -3}},
        // Upper-case letters with ASCII signs, up to five.
        {"Eb", {2, -1}},
        {"F##", {3, 2}},
        {"Bbbbb", {6, -4}},
        {"A#####", {5, 5}},
        {"Cbbbbb", {0, -5}},
        // French names in any case, the accent optional or typed apart.
        {"mib", {2, -1}},
        {"fa##", {3, 2}},
        {"ré", {1, 0}},
        {"re", {1, 0}},
        {"RÉ", {1, 0}},
        {"Ré#", {1, 1}},
        {"re\xCC\x81"
         "b",
         {1, -1}},
        {"SOLb", {4, -1}},
        {"Sib", {6, -1}},
        {"dobbbbb", {0, -5}},
        // The music signs the windows show read back.
        {"do♯", {0, 1}},
        {"mi𝄫", {2, -2}},
        {"si♯𝄪𝄪", {6, 5}},
        {"F𝄪", {3, 2}},
    };
    for (const auto& row : table) {
        EXPECT_EQ(ParseNoteInput(row.text), std::optional(row.note)) << row.text;
    }
}

TEST(NoteInput, RefusesWhatNoNotationReads) {
    for (std::string_view text : {
             "",     "H",   "e",       "eb",       "bb",   "E+", "E-",    "Eb#",
             "fa#b", "E♯♭", "F######", "mi######", "C𝄪𝄪𝄪", "XF", "xf",    "x^^F",
             "-",    "o",   "re#b",    "solfa",    "ut",   "É",  "C\x80", "-E#",
         }) {
        EXPECT_EQ(ParseNoteInput(text), std::nullopt) << text;
    }
}

TEST(NoteInput, ListsSplitAtBlanksAndCommas) {
    const NoteList list = ParseNoteList("  C,E,, -E\tmib  C ");
    ASSERT_TRUE(list.ok()) << list.word;
    EXPECT_EQ(list.notes, (std::vector<SpelledNote>{C, E, {2, -1}, {2, -1}, C}));
    // Seven notes are the most, repeats included.
    EXPECT_TRUE(ParseNoteList("C D E F G A B").ok());
}

TEST(NoteInput, RefusalsNameTheFault) {
    const struct {
        std::string_view text;
        NoteListProblem problem;
        std::string_view word;
        std::size_t count;
    } table[] = {
        {"C H G", NoteListProblem::UnreadableNote, "H", 0},
        {"C eb Y", NoteListProblem::UnreadableNote, "eb", 0},  // the first bad note only
        {"", NoteListProblem::NoNote, "", 0},
        {" , ", NoteListProblem::NoNote, "", 0},
        {"C D E F G A B C", NoteListProblem::TooManyNotes, "", 8},
        {"C D E F G A B Z", NoteListProblem::TooManyNotes, "Z", 8},
    };
    for (const auto& row : table) {
        const NoteList list = ParseNoteList(row.text);
        EXPECT_FALSE(list.ok()) << row.text;
        EXPECT_TRUE(list.notes.empty()) << row.text;
        EXPECT_EQ(list.problem, row.problem) << row.text;
        if (row.problem == NoteListProblem::UnreadableNote) {
            EXPECT_EQ(list.word, row.word) << row.text;
        }
        EXPECT_EQ(list.count, row.count) << row.text;
    }
}

}  // namespace
}  // namespace armilo
