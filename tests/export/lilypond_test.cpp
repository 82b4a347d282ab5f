// LilyPond source of spelled modes: the notes read back from the source, by a reader of our own,
// are the readable spelling, with the formula as lyrics and the bars of the MusicXML score.
#include "files/lilypond.h"

#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

#include "clicks.h"

namespace armilo {
namespace {

// Every note of the `modes` music: its name and octave marks, and the markup after it.
std::vector<std::string> Pitches(const std::string& source) {
    const std::size_t start = source.find("modes = {");
    const std::string music = source.substr(start, source.find("\n}\n", start) - start);
    static const std::regex pitch(R"((?:^|\s)((?:do|ré|mi|fa|sol|la|si)[bd]*[',]*)4)");
    std::vector<std::string> found;
    for (auto it = std::sregex_iterator(music.begin(), music.end(), pitch);
         it != std::sregex_iterator(); ++it)
        found.push_back((*it)[1]);
    return found;
}

std::vector<SpelledMode> Block(std::string_view tonic, int mode, std::string_view scale) {
    testing::Clicks c;
    c.tonic(tonic);
    c.mode(mode);
    c.scale(scale);
    c.show();
    return c.modes(FindScale(scale)->family);
}

// The name LilyPond's French table gives a placed note, written out by hand.
std::string Expected(const PlacedNote& placed) {
    static const char* const names[] = {"do", "ré", "mi", "fa", "sol", "la", "si"};
    std::string name = names[placed.note.letter];
    for (int i = 0; i < std::abs(placed.note.signs); ++i) name += placed.note.signs > 0 ? "d" : "b";
    for (int o = 3; o < placed.octave; ++o) name += "'";
    for (int o = placed.octave; o < 3; ++o) name += ",";
    return name;
}

TEST(LilyPond, TheNotesAreTheReadableSpellingWithTheFormulaAsLyrics) {
    const struct {
        std::string_view tonic;
        int mode;
        std::string_view scale;
    } blocks[] = {
        {"E", 4, "66 o45x"}, {"C", 1, "64 ^2.."}, {"F", 5, "66 o45x"}, {"B", 1, "01 .00."}};
    for (const auto& b : blocks) {
        SCOPED_TRACE(std::string(b.scale) + " on " + std::string(b.tonic));
        const std::vector<SpelledMode> modes = Block(b.tonic, b.mode, b.scale);
        const std::string source =
            LilyPondScore(std::vector<ScoreBlock>{{"heading", modes, "Nom"}});
        const std::vector<std::string> pitches = Pitches(source);
        ASSERT_EQ(pitches.size(), 56u);
        std::string lyrics;
        for (std::size_t m = 0; m < modes.size(); ++m) {
            const ReadableSpelling readable = ReadableSpellingOf(modes[m].notes);
            for (std::size_t k = 0; k < 8; ++k)
                EXPECT_EQ(pitches[8 * m + k], Expected(readable.notes[k])) << m << ' ' << k;
            for (const std::string& lyric : FormulaLyrics(modes[m])) lyrics += '"' + lyric + "\" ";
            lyrics += '\n';
        }
        EXPECT_NE(source.find("formules = \\lyricmode {\n" + lyrics + "}"), std::string::npos);
        EXPECT_EQ(source.rfind("\\version \"2.24.0\"\n\\language \"français\"\n", 0), 0u);
        EXPECT_NE(source.find("title = \"Nom\""), std::string::npos);
    }
}

TEST(LilyPond, WordsBarsAndAnEmptyScore) {
    const std::vector<SpelledMode> modes = Block("E", 4, "66 o45x");
    const std::string source =
        LilyPondScore(std::vector<ScoreBlock>{{"domine 66 \"o45x\" sur E", modes, ""}});
    // The heading once, on the first mode, quoted as a LilyPond string; each mode its words
    // and what its spelling changed, the signs in the music font.
    EXPECT_NE(
        source.find("mi'4^\\markup \\column { \"domine 66 \\\"o45x\\\" sur E\" \"mode IV  "
                    "o12x\" \\line { \"orthographe adaptée :\" \\concat { \"la\" \\raise "
                    "#0.5 \\fontsize #-2 { \\sharp } } \\concat { \"si\" } \\concat { \"do\" } "
                    "\"au lieu de\" \\concat { \"fa\" \\raise #0.5 \\fontsize #-2 { \\sharp "
                    "\\doublesharp \\doublesharp } }"),
        std::string::npos)
        << source;
    EXPECT_EQ(source.find("domine 66", source.find("domine 66") + 1), std::string::npos);
    std::size_t doubleBars = 0;
    for (std::size_t at = source.find("\\bar \"||\""); at != std::string::npos;
         at = source.find("\\bar \"||\"", at + 1))
        ++doubleBars;
    EXPECT_EQ(doubleBars, 6u);
    EXPECT_NE(source.find("\\bar \"|.\""), std::string::npos);
    EXPECT_EQ(source.find("R1"), std::string::npos);

    const std::string empty = LilyPondScore(std::vector<ScoreBlock>{{"", {}, ""}});
    EXPECT_TRUE(Pitches(empty).empty());
    EXPECT_NE(empty.find("R1"), std::string::npos);
    EXPECT_NE(empty.find("title = \"Modes\""), std::string::npos);
}

}  // namespace
}  // namespace armilo
