#include "exercises/exercise.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <tuple>

#include "exercises/answer_check.h"
#include "exercises/question_sound.h"
#include "exercises/series_random.h"
#include "notation/note_input.h"
#include "notation/note_names.h"
#include "sound/pitch.h"
#include "spelling/spelling.h"

namespace armilo {
namespace {

std::vector<SpelledNote> Notes(std::string_view text) {
    const NoteList list = ParseNoteList(text);
    EXPECT_TRUE(list.ok()) << text << ": " << list.word;
    return list.notes;
}

SeriesOptions Options(ExerciseKind kind, std::uint32_t seed, int count = kMaxSeriesCount) {
    SeriesOptions options;
    options.kind = kind;
    options.seed = seed;
    options.count = count;
    return options;
}

// « 02 -2.. » in mode III on D: D -E F G A -B -C.
Question WriteQuestion() {
    const auto space = SearchSpace();
    const auto it = std::find_if(space.begin(), space.end(), [](const ScalePlacement& p) {
        return p.scale->label == "02 -2.." && p.mode == 3 && p.tonic == 2;
    });
    Question q;
    q.kind = ExerciseKind::Write;
    q.placement = &*it;
    return q;
}

TEST(SeriesRandom, IsSplitMix64) {
    // The published first outputs of SplitMix64 from seed 0 and seed 1234567: the same on every
    // machine, which is what makes a seed name a series.
    SeriesRandom zero(0);
    EXPECT_EQ(zero.next(), 0xE220A8397B1DCDAFull);
    EXPECT_EQ(zero.next(), 0x6E789E6AA1B965F4ull);
    SeriesRandom other(1234567);
    EXPECT_EQ(other.next(), 6457827717110365317ull);
    EXPECT_EQ(other.next(), 3203168211198807973ull);
    SeriesRandom bounded(9);
    for (int i = 0; i < 1000; ++i) EXPECT_LT(bounded.below(7), 7u);
}

TEST(DrawSeries, SameSeedSameSeriesAndAPinnedStart) {
    for (const ExerciseKind kind : kExerciseKinds) {
        const auto a = DrawSeries(Options(kind, 77));
        const auto b = DrawSeries(Options(kind, 77));
        const auto c = DrawSeries(Options(kind, 78));
        ASSERT_EQ(a.size(), 100u);
        const auto key = [](const Question& q) {
            return std::tuple(q.placement, q.degree, q.chordSize);
        };
        EXPECT_TRUE(
            std::equal(a.begin(), a.end(), b.begin(),
                       [&](const Question& x, const Question& y) { return key(x) == key(y); }));
        EXPECT_FALSE(
            std::equal(a.begin(), a.end(), c.begin(),
                       [&](const Question& x, const Question& y) { return key(x) == key(y); }));
    }
    // A change in how a series is drawn changes what every printed worksheet's seed means.
    const auto series = DrawSeries(Options(ExerciseKind::Chord, 42, 3));
    std::string drawn;
    for (const Question& q : series) {
        drawn += std::string(q.placement->scale->label) + " " + std::to_string(q.placement->mode) +
                 " " + std::to_string(q.placement->tonic) + " " + std::to_string(q.degree) + " " +
                 std::to_string(q.chordSize) + ";";
    }
    EXPECT_EQ(drawn, "37 x45+ 6 7 1 4;59 o35x 3 3 4 4;32 -46+ 6 4 7 4;");
}

TEST(DrawSeries, StaysInItsRangeAndRepeatsNoModeBeforeTheRangeIsUsedUp) {
    SeriesOptions options = Options(ExerciseKind::Write, 5);
    options.range.families = {true, true, false, false, false, false, false};
    options.range.tonics = {false, true, false, false, true, false, false};  // D and G
    options.range.maxSigns = 2;
    const auto pool = RangePlacements(options.range);
    ASSERT_FALSE(pool.empty());
    ASSERT_LT(pool.size(), 100u);
    const auto series = DrawSeries(options);
    ASSERT_EQ(series.size(), 100u);
    std::set<const ScalePlacement*> firstRound;
    for (std::size_t i = 0; i < series.size(); ++i) {
        const ScalePlacement& p = *series[i].placement;
        EXPECT_LE(p.scale->family, 1);
        EXPECT_TRUE(p.tonic == 2 || p.tonic == 5);
        EXPECT_LE(MostSigns(p), 2);
        if (i < pool.size()) {
            EXPECT_TRUE(firstRound.insert(&p).second) << "repeated at " << i;
        }
    }
    EXPECT_EQ(firstRound.size(), pool.size());

    options.range.families = {false, false, false, false, false, false, true};
    options.range.maxSigns = 1;
    EXPECT_TRUE(RangePlacements(options.range).empty());
    EXPECT_TRUE(DrawSeries(options).empty());
    options = Options(ExerciseKind::Write, 5, 0);
    EXPECT_TRUE(DrawSeries(options).empty());
    options.count = kMaxSeriesCount + 1;
    EXPECT_TRUE(DrawSeries(options).empty());
}

// Every answer of long series checked against the core's own spelling, chords and search,
// computed again from the question's scale, mode and tonic.
TEST(DrawSeries, EveryAnswerAgreesWithSpellingChordsAndSearch) {
    for (const std::uint32_t seed : {1u, 2024u, 4294967295u}) {
        for (const Question& q : DrawSeries(Options(ExerciseKind::Write, seed))) {
            const ScalePlacement& p = *q.placement;
            const auto notes = SpellDegrees(p.scale->pattern, p.mode, p.tonic);
            EXPECT_TRUE(CheckWrittenMode(q, notes).right());
            // The same notes typed in French, as a window shows them.
            std::string typed;
            for (const SpelledNote& n : notes) typed += FrenchName(n) + " ";
            EXPECT_TRUE(CheckWrittenMode(q, Notes(typed)).right()) << typed;
        }
        for (const Question& q : DrawSeries(Options(ExerciseKind::Chord, seed))) {
            const ScalePlacement& p = *q.placement;
            const Chord chord = ChordOnDegree(SpellDegrees(p.scale->pattern, p.mode, p.tonic),
                                              q.degree, q.chordSize);
            EXPECT_TRUE(CheckChordText(q, ChordNoteTexts(chord)).right()) << ChordNoteTexts(chord);
            EXPECT_TRUE(CheckChordText(q, ChordAsciiSymbol(chord)).right())
                << ChordAsciiSymbol(chord);
            EXPECT_TRUE(CheckChordText(q, ChordFrenchSymbol(chord)).right())
                << ChordFrenchSymbol(chord);
            EXPECT_TRUE(
                CheckChordText(q, FrenchName(chord.notes[0]) + " " + ChordName(chord)).right())
                << ChordName(chord);
            // The other size on the same root is refused for its size.
            const Chord other = ChordOnDegree(p.notes, q.degree, 7 - q.chordSize);
            EXPECT_EQ(CheckChordText(q, ChordAsciiSymbol(other)).reason, Mistake::OtherSize);
        }
        for (const Question& q : DrawSeries(Options(ExerciseKind::Find, seed))) {
            const auto answers = FindScales(q.shown, MatchBy::Spelling);
            EXPECT_EQ(FindAnswers(q), answers);
            EXPECT_NE(std::find(answers.begin(), answers.end(), q.placement), answers.end());
            for (const ScalePlacement* a : answers)
                EXPECT_TRUE(CheckFoundScale(q, *a->scale, a->mode, a->tonic).right());
            // A placement outside the answer set is refused.
            const ScalePlacement& first = SearchSpace()[0];
            if (std::find(answers.begin(), answers.end(), &first) == answers.end()) {
                EXPECT_FALSE(CheckFoundScale(q, *first.scale, first.mode, first.tonic).right());
            }
        }
        for (const Question& q : DrawSeries(Options(ExerciseKind::Hear, seed))) {
            const ScalePlacement& p = *q.placement;
            const auto played = sound::ModeNotes(p.notes);
            ASSERT_TRUE(played);
            for (int mode = 1; mode <= 7; ++mode) {
                const bool same =
                    sound::ModeNotes(SpellDegrees(p.scale->pattern, mode, p.tonic)) == played;
                EXPECT_EQ(CheckHeardMode(q, *p.scale, mode).right(), same);
                if (mode == p.mode) {
                    EXPECT_TRUE(same);
                }
            }
        }
    }
}

TEST(CheckWrittenMode, EachNotationAcceptedAndEachMistakeNamed) {
    const Question q = WriteQuestion();  // D -E F G A -B -C
    for (const std::string_view typed :
         {"ré mi♭ fa sol la si♭ do♭", "re mib fa sol la sib dob", "D Eb F G A Bb Cb",
          "D -E F G A -B -C", "D, -E, F, G, A, -B, -C"}) {
        EXPECT_TRUE(CheckWrittenMode(q, Notes(typed)).right()) << typed;
    }
    const struct {
        std::string_view typed;
        Mistake reason;
        int at;
        Mistake noteKind;
    } mistakes[] = {
        {"D D# F G A Bb Cb", Mistake::SameSoundOtherLetter, 1, Mistake::SameSoundOtherLetter},
        {"D Eb F G A Bb B", Mistake::SameSoundOtherLetter, 6, Mistake::SameSoundOtherLetter},
        {"D E F G A Bb Cb", Mistake::OtherSigns, 1, Mistake::OtherSigns},
        {"D Eb F G A Bb C", Mistake::OtherSigns, 6, Mistake::OtherSigns},
        {"D Eb F# G A Bb Cb", Mistake::OtherSigns, 2, Mistake::OtherSigns},
        {"D Eb F G A Bb Db", Mistake::OtherNote, 6, Mistake::OtherNote},
        {"D F Eb G A Bb Cb", Mistake::OtherOrder, 1, Mistake::OtherNote},
    };
    for (const auto& m : mistakes) {
        const Verdict verdict = CheckWrittenMode(q, Notes(m.typed));
        EXPECT_EQ(verdict.reason, m.reason) << m.typed;
        ASSERT_FALSE(verdict.notes.empty()) << m.typed;
        EXPECT_EQ(verdict.notes[0].index, m.at) << m.typed;
        EXPECT_EQ(verdict.notes[0].kind, m.noteKind) << m.typed;
        EXPECT_EQ(verdict.notes[0].expected, q.placement->notes[static_cast<std::size_t>(m.at)]);
    }
    const Verdict short_ = CheckWrittenMode(q, Notes("D Eb F"));
    EXPECT_EQ(short_.reason, Mistake::NoteCount);
    EXPECT_EQ(short_.givenCount, 3);
    EXPECT_EQ(short_.expectedCount, 7);
}

TEST(ParseChordName, RootThenShapeInEveryWriting) {
    const struct {
        std::string_view text;
        SpelledNote root;
        int size;
        std::array<int, 3> qualities;
    } table[] = {
        {"F#m7", {3, 1}, 4, {-1, 0, -1}},
        {"fa♯ m7", {3, 1}, 4, {-1, 0, -1}},
        {"fa# mineur septième", {3, 1}, 4, {-1, 0, -1}},
        {"D", {1, 0}, 3, {0, 0, 0}},
        {"ré", {1, 0}, 3, {0, 0, 0}},
        {"Bbm", {6, -1}, 3, {-1, 0, 0}},
        {"Cbdim", {0, -1}, 3, {-1, -1, 0}},
        {"  si♭ m7♭5 ", {6, -1}, 4, {-1, -1, -1}},
        {"C#(3d 5d)", {0, 1}, 3, {-2, -1, 0}},
        {"do♯ Tierce diminuée,  quinte diminuée", {0, 1}, 3, {-2, -1, 0}},
        {"Fbbbbb(3d 5d 7m)", {3, -5}, 4, {-2, -1, -1}},
    };
    for (const auto& row : table) {
        const auto name = ParseChordName(row.text);
        ASSERT_TRUE(name) << row.text;
        EXPECT_EQ(name->root, row.root) << row.text;
        EXPECT_EQ(name->size, row.size) << row.text;
        for (int i = 0; i < row.size - 1; ++i)
            EXPECT_EQ(name->intervals[static_cast<std::size_t>(i)].quality,
                      row.qualities[static_cast<std::size_t>(i)])
                << row.text;
    }
    for (const std::string_view bad : {"", "Xm", "D foo", "m7", "Dm77", "(3d 5d)"})
        EXPECT_FALSE(ParseChordName(bad)) << bad;
}

TEST(CheckChordText, WrongRootShapeAndNotesNamed) {
    Question q = WriteQuestion();  // D -E F G A -B -C
    q.kind = ExerciseKind::Chord;
    q.degree = 2;  // -E G -B: E♭ major
    q.chordSize = 3;
    EXPECT_TRUE(CheckChordText(q, "mi♭ sol si♭").right());
    EXPECT_TRUE(CheckChordText(q, "Eb").right());
    const struct {
        std::string_view typed;
        Mistake reason;
    } table[] = {
        {"D# G A#", Mistake::SameSoundOtherLetter},
        {"D#", Mistake::OtherRoot},
        {"Ebm", Mistake::OtherShape},
        {"Eb7", Mistake::OtherSize},
        {"mi♭ sol", Mistake::NoteCount},
        {"G Eb Bb", Mistake::OtherOrder},
        {"mi♭ sol si", Mistake::OtherSigns},
        {"mi bémol majeur", Mistake::Unreadable},
    };
    for (const auto& row : table)
        EXPECT_EQ(CheckChordText(q, row.typed).reason, row.reason) << row.typed;
    const Verdict root = CheckChordText(q, "D#");
    ASSERT_EQ(root.notes.size(), 1u);
    EXPECT_EQ(root.notes[0].kind, Mistake::SameSoundOtherLetter);
}

TEST(CheckFoundScale, TheSameSoundsSpelledOtherwiseAreNamedApart) {
    Question q;
    q.kind = ExerciseKind::Find;
    q.shown = {{{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}, {5, 0}, {6, 0}}};  // C D E F G A B
    const CatalogueScale& major = *FindScale("01");
    EXPECT_TRUE(CheckFoundScale(q, major, 1, 1).right());
    EXPECT_TRUE(CheckFoundScale(q, major, 6, 6).right());  // A aeolian
    // Mode I on B: the sounds of B major, not these notes.
    const Verdict other = CheckFoundScale(q, major, 1, 7);
    EXPECT_EQ(other.reason, Mistake::OtherNotes);
    EXPECT_EQ(other.notes.size(), 5u);  // C# D# F# G# A#
    // The notes of F sharp major; F locrian sounds them all, as F G♭ A♭ B♭ C♭ D♭ E♭.
    q.shown = {{{0, 1}, {1, 1}, {2, 1}, {3, 1}, {4, 1}, {5, 1}, {6, 0}}};    // C# D# E# F# G# A# B
    EXPECT_EQ(CheckFoundScale(q, major, 1, 7).reason, Mistake::OtherNotes);  // B major: E, not E♯
    const Verdict locrian = CheckFoundScale(q, major, 7, 4);
    EXPECT_EQ(locrian.reason, Mistake::SameSoundsOtherSpelling);
    EXPECT_EQ(locrian.notes.size(), 7u);
    EXPECT_EQ(CheckFoundScale(q, major, 9, 1).reason, Mistake::OtherNotes);
}

TEST(QuestionSound, WhatEachKindPlays) {
    Question q = WriteQuestion();
    const auto mode = sound::ModeNotes(q.placement->notes);
    ASSERT_TRUE(mode);
    const auto pitches = [](const std::vector<sound::TimedNote>& notes) {
        std::vector<int> p;
        for (const auto& n : notes) p.push_back(n.pitch);
        return p;
    };
    const std::vector<int> ascent(mode->begin(), mode->end());
    EXPECT_EQ(pitches(QuestionSound(q)), ascent);
    q.kind = ExerciseKind::Hear;
    EXPECT_EQ(pitches(QuestionSound(q)), ascent);
    q.prelude = HearPrelude::Drone;
    const auto drone = QuestionSound(q);
    ASSERT_EQ(drone.size(), 9u);
    EXPECT_EQ(drone[0].pitch, 62 - 12);
    EXPECT_EQ(drone[0].start + drone[0].length, sound::SequenceEnd(drone));
    EXPECT_GT(drone[1].start, 0);
    q.prelude = HearPrelude::Cadence;
    const auto cadence = QuestionSound(q);
    EXPECT_EQ(cadence.size(), 12u + 8u);
    EXPECT_EQ(cadence.back().pitch, 74);
    // A series: one after the other, in order, none overlapping the next.
    const std::vector<Question> two = {WriteQuestion(), WriteQuestion()};
    const auto series = SeriesSound(two);
    ASSERT_EQ(series.size(), 16u);
    EXPECT_GT(series[8].start, series[7].start + series[7].length);
}

}  // namespace
}  // namespace armilo
