#include "notation/note_names.h"

#include <gtest/gtest.h>

namespace armilo {
namespace {

TEST(NoteNames, EveryNotationOfAFewHardNotes) {
    const struct {
        SpelledNote note;
        std::string_view french, letter, spoken, ascii;
    } table[] = {
        {{1, 0}, "ré", "D", "ré", "D"},
        {{2, -1}, "mi♭", "E♭", "mi bémol", "Eb"},
        {{3, 2}, "fa𝄪", "F𝄪", "fa double dièse", "F##"},
        {{6, 1}, "si♯", "B♯", "si dièse", "B#"},
        {{0, 3}, "do♯𝄪", "C♯𝄪", "do triple dièse", "C###"},
        {{4, -4}, "sol𝄫𝄫", "G𝄫𝄫", "sol quadruple bémol", "Gbbbb"},
        {{0, -5}, "do♭𝄫𝄫", "C♭𝄫𝄫", "do quintuple bémol", "Cbbbbb"},
        {{5, 5}, "la♯𝄪𝄪", "A♯𝄪𝄪", "la quintuple dièse", "A#####"},
    };
    for (const auto& row : table) {
        EXPECT_EQ(FrenchName(row.note), row.french);
        EXPECT_EQ(LetterName(row.note), row.letter);
        EXPECT_EQ(SpokenFrenchName(row.note), row.spoken);
        EXPECT_EQ(AsciiName(row.note), row.ascii);
    }
}

TEST(NoteNames, MusicSignsCountTheirSigns) {
    // A sharp or flat counts one, a double sign two; outside the sign table there is no sign.
    for (int signs = -5; signs <= 5; ++signs) {
        const std::string text = MusicSigns(signs);
        int counted = 0;
        for (std::size_t i = 0; i < text.size(); i += 3) {
            const std::string_view glyph = std::string_view(text).substr(i, 3);
            if (glyph == "♯" || glyph == "♭") {
                counted += 1;
            } else {
                counted += 2;
                ++i;  // 𝄪 and 𝄫 take four bytes
            }
        }
        EXPECT_EQ(counted, signs < 0 ? -signs : signs) << signs;
    }
    EXPECT_EQ(MusicSigns(6), "");
    EXPECT_EQ(MusicSigns(-6), "");
}

}  // namespace
}  // namespace armilo
