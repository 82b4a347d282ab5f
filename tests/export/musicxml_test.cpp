// MusicXML of spelled modes: a reader of our own parses every note back, and the notes are
// compared with the core's spelled modes for blocks chosen for their hard cases.
#include "files/musicxml.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "commands/click_session.h"
#include "notation/notation.h"
#include "selection/catalogue.h"

namespace armilo {
namespace {

// What one written note says, and where it stands.
struct ReadNote {
    int measure = 0;
    std::string step, alter, octave, duration, type, accidental, lyric;
    std::vector<std::string> words;  // the words directions just before it
};

struct ReadScore {
    std::vector<ReadNote> notes;
    std::map<int, std::string> barAt;
    int measures = 0;
};

// The text of the first <tag>...</tag> in `text`, or empty.
std::string Inner(std::string_view text, std::string_view tag) {
    const std::string open = "<" + std::string(tag);
    std::size_t at = text.find(open + ">");
    if (at == std::string_view::npos) at = text.find(open + " ");
    if (at == std::string_view::npos) return {};
    const std::size_t start = text.find('>', at) + 1;
    const std::size_t end = text.find("</" + std::string(tag) + ">", start);
    return end == std::string_view::npos ? std::string()
                                         : std::string(text.substr(start, end - start));
}

// Every <tag>…</tag> element of `text`, whole.
std::vector<std::string_view> Elements(std::string_view text, std::string_view tag) {
    std::vector<std::string_view> found;
    const std::string open = "<" + std::string(tag), close = "</" + std::string(tag) + ">";
    for (std::size_t at = text.find(open); at != std::string_view::npos; at = text.find(open, at)) {
        const char after = text[at + open.size()];
        if (after != '>' && after != ' ') {
            at += open.size();
            continue;
        }
        const std::size_t end = text.find(close, at);
        if (end == std::string_view::npos) break;
        found.push_back(text.substr(at, end + close.size() - at));
        at = end + close.size();
    }
    return found;
}

ReadScore Read(std::string_view file) {
    ReadScore score;
    for (std::string_view measure : Elements(file, "measure")) {
        ++score.measures;
        const int number = std::stoi(std::string(measure.substr(measure.find('"') + 1)));
        EXPECT_EQ(number, score.measures);
        if (const std::string bar = Inner(measure, "bar-style"); !bar.empty())
            score.barAt[number] = bar;
        std::vector<std::string> words;
        // Directions and notes in their order in the measure.
        std::size_t at = 0;
        while (true) {
            const std::size_t direction = measure.find("<direction ", at);
            const std::size_t note = measure.find("<note>", at);
            if (note == std::string_view::npos) break;
            if (direction < note) {
                const std::size_t end = measure.find("</direction>", direction);
                words.push_back(Inner(measure.substr(direction, end - direction), "words"));
                at = end;
                continue;
            }
            const std::size_t end = measure.find("</note>", note);
            const std::string_view text = measure.substr(note, end - note);
            score.notes.push_back({number, Inner(text, "step"), Inner(text, "alter"),
                                   Inner(text, "octave"), Inner(text, "duration"),
                                   Inner(text, "type"), Inner(text, "accidental"),
                                   Inner(text, "text"), words});
            words.clear();
            at = end;
        }
    }
    return score;
}

// The glyph MusicXML names for each count of signs; none beyond three.
const std::map<int, std::string> kGlyphs = {{-3, "triple-flat"}, {-2, "flat-flat"},
                                            {-1, "flat"},        {1, "sharp"},
                                            {2, "double-sharp"}, {3, "triple-sharp"}};

std::string Trimmed(std::string text) {
    while (!text.empty() && text.front() == ' ') text.erase(0, 1);
    return text;
}

struct BlockCase {
    std::string_view tonic;
    int mode;
    std::string_view scale;
    std::string_view why;
};

// A summary, then the family's "5: diatonie", as the window does it.
std::vector<SpelledMode> ModesOf(const BlockCase& c) {
    CalculatorState state;
    ClickSession session(state);
    session.clickTonic(static_cast<int>(LetterOrder.find(c.tonic)));
    session.clickMode(c.mode - 1);
    const CatalogueScale* scale = FindScale(c.scale);
    if (scale == nullptr) return {};
    session.clickFamily(scale->family, ItemIndexOf(*scale));
    session.pressShow();
    return session.pressModes(scale->family);
}

const BlockCase kBlocks[] = {
    {"D", 3, "02 -2..", "the example of the README; -C after B, +C after B"},
    {"B", 4, "66 o45x", "five sharps, x^C right after B"},
    {"F", 5, "66 o45x", "five flats, o*E, and *C after *B"},
    {"B", 1, "01 .00.", "B to C on the second note"},
    {"C", 7, "64 ^2..", "four sharps"},
    {"G", 2, "48 ^4..", "three sharps and triple flats"},
};

TEST(MusicXml, EveryNoteReadsBackAsTheCoresSpelling) {
    for (const BlockCase& c : kBlocks) {
        SCOPED_TRACE(c.why);
        const std::vector<SpelledMode> modes = ModesOf(c);
        ASSERT_EQ(modes.size(), 7u);
        const std::vector<ScoreBlock> blocks = {{"heading", modes, ""}};
        const ReadScore score = Read(MusicXmlScore(blocks));
        ASSERT_EQ(score.notes.size(), 56u);
        EXPECT_EQ(score.measures, 14);
        for (std::size_t m = 0; m < modes.size(); ++m) {
            const auto placed = ModeAscent(modes[m].notes);
            const Texts7 formula = modes[m].formulaTexts();
            for (std::size_t k = 0; k < placed.size(); ++k) {
                const ReadNote& read = score.notes[8 * m + k];
                const SpelledNote note = placed[k].note;
                SCOPED_TRACE("mode " + modes[m].name + " note " + std::to_string(k + 1));
                EXPECT_EQ(read.step,
                          std::string(1, LetterOrder[static_cast<std::size_t>(note.letter)]));
                EXPECT_EQ(read.alter, note.signs == 0 ? "" : std::to_string(note.signs));
                EXPECT_EQ(read.octave, std::to_string(placed[k].octave));
                // Every letter of a mode is another one: no natural is ever needed.
                const auto glyph = kGlyphs.find(note.signs);
                EXPECT_EQ(read.accidental, glyph == kGlyphs.end() ? "" : glyph->second);
                EXPECT_EQ(read.lyric, Trimmed(formula[k % 7]));
                EXPECT_EQ(read.measure, static_cast<int>(2 * m + k / 4 + 1));
                EXPECT_EQ(read.duration, "1");
                EXPECT_EQ(read.type, "quarter");
                if (k == 0) {
                    std::vector<std::string> words = {"mode " + modes[m].name + "  " +
                                                      modes[m].formode};
                    if (m == 0) words.push_back("heading");
                    EXPECT_EQ(read.words, words);
                } else {
                    EXPECT_TRUE(read.words.empty());
                }
            }
        }
    }
}

TEST(MusicXml, TheReadableSpellingSaysWhatItChanged) {
    for (const BlockCase& c : kBlocks) {
        SCOPED_TRACE(c.why);
        const std::vector<SpelledMode> modes = ModesOf(c);
        const std::vector<ScoreBlock> blocks = {{"heading", modes, ""}};
        const ReadScore score = Read(MusicXmlScore(blocks, ScoreSpelling::Readable));
        ASSERT_EQ(score.notes.size(), 56u);
        for (std::size_t m = 0; m < modes.size(); ++m) {
            const ReadableSpelling readable = ReadableSpellingOf(modes[m].notes);
            for (std::size_t k = 0; k < 8; ++k) {
                const ReadNote& read = score.notes[8 * m + k];
                const PlacedNote& placed = readable.notes[k];
                SCOPED_TRACE("mode " + modes[m].name + " note " + std::to_string(k + 1));
                EXPECT_EQ(
                    read.step,
                    std::string(1, LetterOrder[static_cast<std::size_t>(placed.note.letter)]));
                EXPECT_EQ(read.alter,
                          placed.note.signs == 0 ? "" : std::to_string(placed.note.signs));
                EXPECT_EQ(read.octave, std::to_string(placed.octave));
            }
            // Under the mode's name, what changed; the block's heading above them.
            std::vector<std::string> words;
            if (readable.rule != ReadableRule::Unchanged) {
                words.push_back(SpellingWords(modes[m], readable));
                EXPECT_EQ(words.back().rfind("orthographe adaptée : ", 0), 0u);
            }
            words.push_back(ModeWords(modes[m]));
            if (m == 0) words.push_back("heading");
            EXPECT_EQ(score.notes[8 * m].words, words);
        }
    }
    // Within two signs nothing changes: the same file as the exact spelling.
    const std::vector<ScoreBlock> tonale = {{"", ModesOf(kBlocks[0]), ""}};
    EXPECT_EQ(MusicXmlScore(tonale, ScoreSpelling::Readable), MusicXmlScore(tonale));
}

TEST(MusicXml, TheFileIsOnePartInTrebleClefWithNoKeySignature) {
    const std::vector<ScoreBlock> blocks = {{"", ModesOf(kBlocks[0]), "Tonale n° 02 sur ré"}};
    const std::string file = MusicXmlScore(blocks);
    EXPECT_EQ(file.rfind("<?xml version=\"1.0\" encoding=\"UTF-8\"", 0), 0u);
    EXPECT_NE(file.find("<!DOCTYPE score-partwise PUBLIC \"-//Recordare//DTD MusicXML 4.0 "
                        "Partwise//EN\" \"http://www.musicxml.org/dtds/partwise.dtd\">"),
              std::string::npos);
    EXPECT_NE(file.find("<score-partwise version=\"4.0\">"), std::string::npos);
    EXPECT_EQ(Elements(file, "score-part").size(), 1u);
    EXPECT_EQ(Inner(file, "part-name"), "Tonale n° 02 sur ré");
    EXPECT_EQ(Elements(file, "attributes").size(), 1u);
    EXPECT_EQ(Inner(file, "divisions"), "1");
    EXPECT_EQ(Inner(file, "beats"), "4");
    EXPECT_EQ(Inner(file, "beat-type"), "4");
    EXPECT_EQ(Inner(Inner(file, "clef"), "sign"), "G");
    EXPECT_EQ(Inner(Inner(file, "clef"), "line"), "2");
    EXPECT_EQ(file.find("<key"), std::string::npos);
    EXPECT_EQ(file.substr(file.size() - 18), "</score-partwise>\n");
}

TEST(MusicXml, BlocksFollowEachOtherWithTheirHeadingsOnTheirFirstModeWritten) {
    std::vector<SpelledMode> first = ModesOf(kBlocks[0]);
    std::vector<SpelledMode> second = ModesOf(kBlocks[1]);
    // A mode the summary did not spell, and one whose notes no score can hold, are left out.
    first[0].spelled = false;
    second[1].notes[2].signs = 6;
    const std::vector<ScoreBlock> blocks = {{"tonale 02 -2.. sur D", first, ""},
                                            {"a & b <c>", second, ""}};
    EXPECT_EQ(ScoreModeCount(blocks), 12u);
    const std::string file = MusicXmlScore(blocks);
    const ReadScore score = Read(file);
    ASSERT_EQ(score.notes.size(), 12u * 8u);
    EXPECT_EQ(score.notes[0].words,
              (std::vector<std::string>{"mode " + first[1].name + "  " + first[1].formode,
                                        "tonale 02 -2.. sur D"}));
    EXPECT_EQ(score.notes[6 * 8].words,
              (std::vector<std::string>{"mode IV  o12x", "a &amp; b &lt;c&gt;"}));
    EXPECT_EQ(score.notes[7 * 8].words, (std::vector<std::string>{"mode VI  o67x"}));
    // A double bar closes each mode, the final bar the last one.
    std::map<int, std::string> bars;
    for (int m = 1; m <= 12; ++m) bars[2 * m] = m == 12 ? "light-heavy" : "light-light";
    EXPECT_EQ(score.barAt, bars);
    EXPECT_EQ(Elements(file, "attributes").size(), 1u);
}

TEST(MusicXml, ANaturalWhereALetterComesBackUnalteredInTheSameMeasure) {
    // Letters a mode never repeats, to show the rule: +C then C in measure one; -E in measure
    // one, E in measure two needs nothing; +^D, four signs, has its alter alone.
    SpelledMode mode;
    mode.number = 1;
    mode.name = "I";
    mode.spelled = true;
    mode.notes = {{{0, 1}, {0, 0}, {1, 4}, {2, -1}, {2, 0}, {3, -5}, {4, 0}}};
    const ReadScore score = Read(MusicXmlScore(std::vector<ScoreBlock>{{"", {mode}, ""}}));
    ASSERT_EQ(score.notes.size(), 8u);
    const std::vector<std::pair<std::string, std::string>> expected = {
        {"1", "sharp"}, {"", "natural"}, {"4", ""}, {"-1", "flat"},
        {"", ""},       {"-5", ""},      {"", ""},  {"1", "sharp"}};
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(score.notes[i].alter, expected[i].first) << i;
        EXPECT_EQ(score.notes[i].accidental, expected[i].second) << i;
    }
}

TEST(MusicXml, NoModeGivesAScoreOfOneRest) {
    // A family with no scale at the last summary: its button appends no mode.
    CalculatorState state;
    ClickSession session(state);
    session.pressShow();
    const std::vector<ScoreBlock> blocks = {{"sensive", session.pressModes(6), ""}};
    EXPECT_EQ(ScoreModeCount(blocks), 0u);
    const std::string file = MusicXmlScore(blocks);
    const ReadScore score = Read(file);
    ASSERT_EQ(score.notes.size(), 1u);
    EXPECT_EQ(score.notes[0].step, "");
    EXPECT_EQ(Elements(file, "measure").size(), 1u);
    EXPECT_NE(file.find("<rest measure=\"yes\"/>"), std::string::npos);
}

TEST(MusicXml, HeadingsAndModeWords) {
    EXPECT_EQ(BlockHeading("tonale", "02 -2..", "D"), "tonale 02 -2.. sur D");
    EXPECT_EQ(BlockHeading("sensive", "", ""), "sensive");
    EXPECT_EQ(BlockName(1, "02 -2..", "D"), "Tonale n° 02 sur ré");
    EXPECT_EQ(BlockName(6, "", ""), "Sensive");
    // Named as the summary box names the family, headed as its tab sheet is captioned.
    const ScoreBlock melode = NamedBlock(2, "08 -23.", "E");
    EXPECT_EQ(melode.heading, "melode 08 -23. sur E");
    EXPECT_EQ(melode.name, "Mélode n° 08 sur mi");
    EXPECT_EQ(BlockName(3, "50 o4..", "F"), "Médiane n° 50 sur fa");
    EXPECT_EQ(BlockName(-1, "50 o4..", "F"), "n° 50 sur fa");
    const std::vector<ScoreBlock> blocks = {{"", {}, "Tonale n° 02 sur ré"},
                                            {"", {}, "Domine n° 66 sur mi"},
                                            {"", {}, "Tonale n° 02 sur ré"}};
    EXPECT_EQ(PartName(blocks), "Tonale n° 02 sur ré, Domine n° 66 sur mi");
    EXPECT_EQ(PartName(std::span(blocks).first(0)), "Modes");
    SpelledMode mode;
    mode.name = "III";
    mode.formode = "-7";
    EXPECT_EQ(ModeWords(mode), "mode III  -7");
    // The two rules, each in its words: a shift names the new first note, a respelling each note.
    const struct {
        BlockCase block;
        std::string words;
    } changes[] = {
        {{"C", 1, "64 ^2..", ""}, "orthographe adaptée : sur ré𝄫 au lieu de do"},
        {{"E", 4, "66 o45x", ""}, "orthographe adaptée : la♯ si do au lieu de fa♯𝄪𝄪 sol𝄪𝄪 la♯𝄪"},
        {{"D", 3, "02 -2..", ""}, ""},
    };
    for (const auto& c : changes) {
        const SpelledMode first = ModesOf(c.block).front();
        EXPECT_EQ(SpellingWords(first, ReadableSpellingOf(first.notes)), c.words);
    }
}

}  // namespace
}  // namespace armilo
