#include "commands/scale_search.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "clicks.h"
#include "notation/note_input.h"
#include "sound/pitch.h"

namespace armilo {
namespace {

using testing::Clicks;

// One placement as the window's clicks give it: tonic, mode, the scale's item, « 4 », and the
// notes read back from the scale's own box.
struct Clicked {
    const CatalogueScale* scale;
    int tonic;
    int mode;
    std::array<SpelledNote, 7> notes;
    std::string box;  // the box's whole text
};

const std::vector<Clicked>& ClickedSpace() {
    static const std::vector<Clicked> space = [] {
        std::vector<Clicked> all;
        for (const CatalogueScale& scale : Catalogue()) {
            for (int tonic = 1; tonic <= 7; ++tonic) {
                for (int mode = 1; mode <= 7; ++mode) {
                    Clicks c;
                    c.clickTonic(tonic - 1);
                    c.clickMode(mode - 1);
                    c.clickFamily(scale.family, ItemIndexOf(scale));
                    c.pressShow();
                    const std::string box = c.boxes()[static_cast<std::size_t>(scale.family)];
                    const auto notes = SummaryLineNotes(box);
                    if (!notes) {
                        ADD_FAILURE() << scale.label << " tonic " << tonic << " mode " << mode;
                        continue;
                    }
                    all.push_back({&scale, tonic, mode, *notes, box});
                }
            }
        }
        return all;
    }();
    return space;
}

TEST(ScaleSearch, TheSpaceIsWhatTheSummaryShowsInResultOrder) {
    const auto space = SearchSpace();
    const auto& clicked = ClickedSpace();
    ASSERT_EQ(space.size(), clicked.size());
    ASSERT_EQ(space.size(), 66u * 7 * 7);
    for (std::size_t i = 0; i < space.size(); ++i) {
        const Clicked& c = clicked[i];
        EXPECT_EQ(space[i].scale, c.scale) << i;
        EXPECT_EQ(space[i].tonic, c.tonic) << i;
        EXPECT_EQ(space[i].mode, c.mode) << i;
        EXPECT_EQ(space[i].notes, c.notes) << c.scale->label << " " << c.tonic << " " << c.mode;
    }
}

// The lines written when the program is compiled: each placement's box text is what its clicks
// write into the box, and its TSV line its cells; a placement made elsewhere, composed when
// asked, gets the same texts.
TEST(ScaleSearch, EachPlacementWritesItsBoxAndItsCells) {
    const auto space = SearchSpace();
    const auto& clicked = ClickedSpace();
    ASSERT_EQ(space.size(), clicked.size());
    for (std::size_t i = 0; i < space.size(); ++i) {
        const ScalePlacement copy = space[i];
        EXPECT_EQ(BoxText(space[i]), clicked[i].box) << i;
        EXPECT_EQ(BoxText(copy), clicked[i].box) << i;
        std::string lines = "before\n";
        AppendBoxLine(lines, space[i]);
        EXPECT_EQ(lines, "before\n" + clicked[i].box + "\n") << i;

        std::string cells;
        for (const std::string& cell : PlacementCells(space[i]))
            cells += (cells.empty() ? "" : "\t") + cell;
        std::string tsv = "x";
        AppendPlacementTsv(tsv, space[i]);
        EXPECT_EQ(tsv, "x" + cells + "\n") << i;
        std::string composed;
        AppendPlacementTsv(composed, copy);
        EXPECT_EQ(composed, cells + "\n") << i;
    }
    // A placement with no scale: an empty box and eleven empty cells.
    EXPECT_EQ(BoxText(ScalePlacement{}), "");
    std::string empty;
    AppendPlacementTsv(empty, ScalePlacement{});
    EXPECT_EQ(empty, std::string(10, '\t') + "\n");
}

// The pitch class the way the sound hears it, not the search's own arithmetic.
int HeardClass(SpelledNote note) { return *sound::MidiNumber(note, 5) % 12; }

std::vector<const Clicked*> BruteForce(const std::vector<SpelledNote>& query, MatchBy by) {
    std::vector<const Clicked*> found;
    for (const Clicked& c : ClickedSpace()) {
        const bool all = std::all_of(query.begin(), query.end(), [&](SpelledNote q) {
            return std::any_of(c.notes.begin(), c.notes.end(), [&](SpelledNote n) {
                return by == MatchBy::Spelling ? n == q : HeardClass(n) == HeardClass(q);
            });
        });
        if (all) found.push_back(&c);
    }
    return found;
}

TEST(ScaleSearch, HardQueriesAnswerAsTheBruteForce) {
    const std::string_view queries[] = {
        "E",                       // one note
        "C D E F G A B",           // seven naturals
        "D -E +F G A B +C",        // seven notes of one altered scale
        "o*B",                     // five flats: only the extreme scale spells it
        "x^F C",                   // five sharps with a natural
        "B#",                      // heard as C, spelled by few
        "C C# D D# E F F#",        // seven semitones in a row: heard, not spelled
        "C -C",                    // one letter twice: nothing spells it
        "do, ré mi fa# sol# la#",  // the whole-tone scale's six notes
    };
    for (const std::string_view q : queries) {
        const NoteList list = ParseNoteList(q);
        ASSERT_TRUE(list.ok()) << list.word;
        for (const MatchBy by : {MatchBy::Spelling, MatchBy::Sound}) {
            const auto found = FindScales(list.notes, by);
            const auto expected = BruteForce(list.notes, by);
            ASSERT_EQ(found.size(), expected.size())
                << q << (by == MatchBy::Spelling ? " by spelling" : " by sound");
            for (std::size_t i = 0; i < found.size(); ++i) {
                EXPECT_EQ(found[i]->scale, expected[i]->scale) << q << " #" << i;
                EXPECT_EQ(found[i]->tonic, expected[i]->tonic) << q << " #" << i;
                EXPECT_EQ(found[i]->mode, expected[i]->mode) << q << " #" << i;
            }
        }
    }
}

// The cases the table stands for, stated outright so that an empty brute force cannot pass.
TEST(ScaleSearch, TheHardCasesSayWhatTheyShould) {
    const auto by = [](std::string_view text, MatchBy how) {
        return FindScales(ParseNoteList(text).notes, how);
    };
    const auto majorOnC = [](const ScalePlacement* p) {
        return p->scale->label == "01 .00." && p->tonic == 1 && p->mode == 1;
    };
    // « B# » sounds as C: the major scale on C answers by sound only.
    EXPECT_TRUE(std::none_of(by("B#", MatchBy::Spelling).begin(), by("B#", MatchBy::Spelling).end(),
                             majorOnC));
    const auto heard = by("B#", MatchBy::Sound);
    EXPECT_TRUE(std::any_of(heard.begin(), heard.end(), majorOnC));
    EXPECT_FALSE(by("B#", MatchBy::Spelling).empty());
    // Five flats: « 66 o45x » in mode V on C is one answer.
    const auto fiveFlats = by("o*B", MatchBy::Spelling);
    EXPECT_TRUE(std::any_of(fiveFlats.begin(), fiveFlats.end(), [](const ScalePlacement* p) {
        return p->scale->label == "66 o45x" && p->tonic == 1 && p->mode == 5;
    }));
    // No spelling holds one letter twice, as C and C# do; seven semitones in a row are heard.
    EXPECT_TRUE(by("C -C", MatchBy::Spelling).empty());
    EXPECT_TRUE(by("C C# D D# E F F#", MatchBy::Spelling).empty());
    EXPECT_FALSE(by("C C# D D# E F F#", MatchBy::Sound).empty());
    // A single note: the seven tonics each carry every scale in the mode that puts it first.
    EXPECT_GE(by("E", MatchBy::Spelling).size(), 66u);
    // A count no placement reaches matches nothing, and leaves nothing out of range.
    const SpelledNote beyond[] = {{0, 6}};
    EXPECT_TRUE(FindScales(beyond, MatchBy::Spelling).empty());
    const SpelledNote noLetter[] = {{7, 0}};
    EXPECT_TRUE(FindScales(noLetter, MatchBy::Sound).empty());
}

}  // namespace
}  // namespace armilo
