#include "notation/fretboard.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "selection/catalogue.h"
#include "spelling/spelling.h"

namespace armilo {
namespace {

// Pitch classes worked out another way than the code's table: the letter's place on a
// twelve-place wheel, then one place a sign.
int WheelClass(SpelledNote note) {
    constexpr std::string_view kWheel = "C.D.EF.G.A.B";
    const auto place =
        static_cast<int>(kWheel.find(LetterOrder[static_cast<std::size_t>(note.letter)]));
    return ((place + note.signs) % 12 + 12) % 12;
}

std::string Texts(const Tuning& tuning) {
    std::string text;
    for (const PlacedNote& string : tuning)
        text += (text.empty() ? "" : " ") + PlacedNoteText(string);
    return text;
}

TEST(ReadTuning, NamesAndTypedNotes) {
    const struct {
        std::string_view typed;
        std::string_view strings;
    } table[] = {
        {"guitare", "E2 A2 D3 G3 B3 E4"},
        {"Guitare 7 cordes", "B1 E2 A2 D3 G3 B3 E4"},
        {"guitare7", "B1 E2 A2 D3 G3 B3 E4"},
        {"basse5", "B0 E1 A1 D2 G2"},
        {"ukulélé", "G4 C4 E4 A4"},  // re-entrant: the order as written, not by pitch
        {"UKULELE", "G4 C4 E4 A4"},
        {"open D", "D2 A2 D3 +F3 A3 D4"},
        {"opend", "D2 A2 D3 +F3 A3 D4"},
        {" DADGAD ", "D2 A2 D3 G3 A3 D4"},
        {"dropD", "D2 A2 D3 G3 B3 E4"},
        {"violoncelle", "C2 G2 D3 A3"},
        // The three notations of the search, with an octave; blanks or commas between.
        {"D2 A2 D3 G3 A3 D4", "D2 A2 D3 G3 A3 D4"},
        {"ré2 la2 ré3 sol3 la3 ré4", "D2 A2 D3 G3 A3 D4"},
        {"-B1,Eb2, mib2  fa♯3", "-B1 -E2 -E2 +F3"},
        {"xF2 o*B0 Cbbbbb4", "xF2 o*B0 o*C4"},
        {"B#3 G7", "+B3 G7"},
    };
    for (const auto& row : table) {
        const TuningReading reading = ReadTuning(row.typed);
        ASSERT_TRUE(reading.ok()) << row.typed << ": " << reading.word;
        EXPECT_EQ(Texts(reading.strings), row.strings) << row.typed;
    }
}

TEST(ReadTuning, RefusesWithTheWordAtFault) {
    const struct {
        std::string_view typed;
        TuningProblem problem;
        std::string_view word;
    } table[] = {
        {"", TuningProblem::Empty, ""},
        {" , ", TuningProblem::Empty, ""},
        {"guitar", TuningProblem::UnreadableNote, "guitar"},
        {"E2 A2 H3", TuningProblem::UnreadableNote, "H3"},
        {"E2 A", TuningProblem::NoOctave, "A"},
        {"E2 3", TuningProblem::UnreadableNote, "3"},
        {"E2 A123", TuningProblem::UnreadableNote, "A123"},
        {"G#7", TuningProblem::TooHigh, "G#7"},  // its 24th fret would have no MIDI number
        {"E2 E2 E2 E2 E2 E2 E2 E2 E2 E2 E2 E2 E2", TuningProblem::TooManyStrings, "13"},
    };
    for (const auto& row : table) {
        const TuningReading reading = ReadTuning(row.typed);
        EXPECT_EQ(reading.problem, row.problem) << row.typed;
        EXPECT_EQ(reading.word, row.word) << row.typed;
        EXPECT_TRUE(reading.strings.empty()) << row.typed;
    }
}

// Every mode of the catalogue on every tonic, on tunings with naturals, sharps, flats, double
// signs and a re-entrant one: each fret holds the degree whose spelled note has the fret's pitch
// class, and a fret whose pitch class the mode lacks holds none.
TEST(ModeFretboard, EveryCatalogueModeAgainstTheWheel) {
    const struct {
        std::string_view tuning;
        std::vector<int> openPitches;
    } tunings[] = {
        {"guitare", {40, 45, 50, 55, 59, 64}},
        {"ukulele", {67, 60, 64, 69}},
        {"openD", {38, 45, 50, 54, 57, 62}},
        {"basse5", {23, 28, 33, 38, 43}},
        {"-B1 -E2 xF2 o*C4 +B3", {34, 39, 43, 55, 60}},
    };
    for (const auto& t : tunings) {
        const TuningReading reading = ReadTuning(t.tuning);
        ASSERT_TRUE(reading.ok()) << t.tuning;
        for (const CatalogueScale& scale : Catalogue()) {
            for (int mode = 1; mode <= 7; ++mode) {
                for (int tonic = 1; tonic <= 7; ++tonic) {
                    const auto notes = SpellDegrees(scale.pattern, mode, tonic);
                    const auto board = ModeFretboard(notes, reading.strings, kMaxFrets);
                    ASSERT_EQ(board.size(), t.openPitches.size());
                    for (std::size_t s = 0; s < board.size(); ++s) {
                        ASSERT_EQ(board[s].openPitch, t.openPitches[s]) << t.tuning;
                        ASSERT_EQ(board[s].degrees.size(), std::size_t{kMaxFrets + 1});
                        for (int fret = 0; fret <= kMaxFrets; ++fret) {
                            const int pitchClass = (t.openPitches[s] + fret) % 12;
                            int expected = kNoDegree;
                            for (int d = 0; d < 7; ++d) {
                                if (WheelClass(notes[static_cast<std::size_t>(d)]) == pitchClass)
                                    expected = d;
                            }
                            ASSERT_EQ(board[s].degrees[static_cast<std::size_t>(fret)], expected)
                                << t.tuning << " " << scale.label << " mode " << mode << " tonic "
                                << tonic << " string " << s << " fret " << fret;
                        }
                    }
                }
            }
        }
    }
}

TEST(ModeFretboard, FretCountIsClampedAndMarkersFollowTheOctave) {
    const auto notes = SpellDegrees("1101110", 1, 1);
    const Tuning guitar = ReadTuning("guitare").strings;
    EXPECT_EQ(ModeFretboard(notes, guitar, 0).front().degrees.size(), 2u);
    EXPECT_EQ(ModeFretboard(notes, guitar, 99).front().degrees.size(), 25u);
    std::string dots;
    for (int fret = 0; fret <= kMaxFrets; ++fret) dots += std::to_string(FretMarkerDots(fret));
    EXPECT_EQ(dots, "0001010101002001010101002");
}

}  // namespace
}  // namespace armilo
