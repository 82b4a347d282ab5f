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
    ASSERT_TRUE(list.ok()) << list.error;
    EXPECT_EQ(list.notes, (std::vector<SpelledNote>{C, E, {2, -1}, {2, -1}, C}));
    // Seven notes are the most, repeats included.
    EXPECT_TRUE(ParseNoteList("C D E F G A B").ok());
}

TEST(NoteInput, RefusalsNameTheFaultAndTheNotations) {
    const struct {
        std::string_view text, start;
    } table[] = {
        {"C H G", "note illisible « H » ; "},
        {"C eb Y", "note illisible « eb » ; "},  // the first bad note only
        {"", "aucune note ; "},
        {" , ", "aucune note ; "},
        {"C D E F G A B C", "plus de sept notes (8) ; "},
        {"C D E F G A B Z", "plus de sept notes (8) ; "},
    };
    for (const auto& row : table) {
        const NoteList list = ParseNoteList(row.text);
        EXPECT_FALSE(list.ok()) << row.text;
        EXPECT_TRUE(list.notes.empty()) << row.text;
        EXPECT_EQ(list.error, std::string(row.start) + std::string(NoteNotationsHint()));
    }
    for (std::string_view example : {"« -E »", "« Eb »", "« mib »", "cinq signes"}) {
        EXPECT_NE(NoteNotationsHint().find(example), std::string_view::npos) << example;
    }
}

}  // namespace
}  // namespace armilo
