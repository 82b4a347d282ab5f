#include "notation/chords.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "notation/note_names.h"
#include "selection/catalogue.h"
#include "sound/chord_sound.h"
#include "spelling/spelling.h"

namespace armilo {
namespace {

constexpr std::string_view kMajor = "1101110";
constexpr std::string_view kHarmonicMinor = "1011020";  // « 19 -36. »
constexpr std::string_view kScale02 = "0201110";        // « 02 -2.. »
constexpr std::string_view kScale66 = "0005000";        // « 66 o45x »: five signs each way

// Tonic positions in LetterOrder.
constexpr int C = 1, D = 2, E = 3, A = 6;

std::string Joined(const std::array<DegreeChords, 7>& chords, bool sevenths, bool numerals) {
    std::string text;
    for (const DegreeChords& d : chords) {
        if (!text.empty()) text += ' ';
        const Chord& chord = sevenths ? d.seventh : d.triad;
        text += numerals ? TriadNumeral(d.triad, d.degree) : ChordAsciiSymbol(chord);
    }
    return text;
}

TEST(ModeChords, SymbolsAndNumeralsOfHardModes) {
    const struct {
        std::string_view pattern;
        int mode, tonic;
        std::string_view triads, sevenths, numerals;
    } table[] = {
        // The major scale's seven modes, all on C, so that each comes with its own flats.
        {kMajor, 1, C, "C Dm Em F G Am Bdim", "Cmaj7 Dm7 Em7 Fmaj7 G7 Am7 Bm7b5",
         "I ii iii IV V vi vii°"},
        {kMajor, 2, C, "Cm Dm Eb F Gm Adim Bb", "Cm7 Dm7 Ebmaj7 F7 Gm7 Am7b5 Bbmaj7",
         "i ii III IV v vi° VII"},
        {kMajor, 3, C, "Cm Db Eb Fm Gdim Ab Bbm", "Cm7 Dbmaj7 Eb7 Fm7 Gm7b5 Abmaj7 Bbm7",
         "i II III iv v° VI vii"},
        {kMajor, 4, C, "C D Em F#dim G Am Bm", "Cmaj7 D7 Em7 F#m7b5 Gmaj7 Am7 Bm7",
         "I II iii iv° V vi vii"},
        {kMajor, 5, C, "C Dm Edim F Gm Am Bb", "C7 Dm7 Em7b5 Fmaj7 Gm7 Am7 Bbmaj7",
         "I ii iii° IV v vi VII"},
        {kMajor, 6, C, "Cm Ddim Eb Fm Gm Ab Bb", "Cm7 Dm7b5 Ebmaj7 Fm7 Gm7 Abmaj7 Bb7",
         "i ii° III iv v VI VII"},
        {kMajor, 7, C, "Cdim Db Ebm Fm Gb Ab Bbm", "Cm7b5 Dbmaj7 Ebm7 Fm7 Gbmaj7 Ab7 Bbm7",
         "i° II iii iv V VI vii"},
        // Harmonic minor on A, A B C D E F G#: C E G# is the augmented triad, G# B D F the
        // diminished seventh.
        {kHarmonicMinor, 1, A, "Am Bdim Caug Dm E F G#dim",
         "AmMaj7 Bm7b5 CaugMaj7 Dm7 E7 Fmaj7 G#dim7", "i ii° III+ iv V VI vii°"},
        // D Eb F# G A B C#. On Eb: Eb-G four semitones, Eb-B eight: augmented. On F#: F#-Eb is
        // nine semitones over six letters, a diminished seventh. On C#: C#-Eb two semitones
        // over two letters, a diminished third, and C#-G a diminished fifth.
        {kScale02, 1, D, "D Ebaug F#m G A(3M 5d) Bm C#(3d 5d)",
         "Dmaj7 EbaugMaj7 F#(3m 5J 7d) Gmaj7 A(3M 5d 7m) Bm7 C#(3d 5d 7m)",
         "I II+ iii IV V° vi vii°"},
        // E F##### G#### A### B## C## D#. On E: E-G#### is 3 + 4 = 7 semitones over two
        // letters, three past major; E-B## 7 + 2 = 9, two past perfect; E-D# 11, major.
        // On F#####: F-A is 4, A### minus five sharps 4 + 3 - 5 = 2 semitones, a diminished
        // third; F-C 7 + 2 - 5 = 4, three below perfect; F-E 11 - 5 = 6, four below minor.
        {kScale66, 4, E,
         "E(3AAA 5AA) F#####(3d 5ddd) G####(3d 5ddd) A###(3d 5ddd) B##(3d 5AA) C##(3d 5AA) "
         "D#(3AAA 5AA)",
         "E(3AAA 5AA 7M) F#####(3d 5ddd 7dddd) G####(3d 5ddd 7M) A###(3d 5ddd 7M) "
         "B##(3d 5AA 7M) C##(3d 5AA 7M) D#(3AAA 5AA 7M)",
         "I+ ii° iii° iv° v+ vi+ VII+"},
        // C Db Ebb Fbb Gbbb Abbbb Bbbbbb. On Db: D-F is 3, Fbb minus one flat 3 - 2 + 1 = 2,
        // a diminished third; D-A 7 - 4 + 1 = 4, three below perfect; D-C 10 + 1 = 11, major.
        {kScale66, 5, C,
         "C(3d 5ddd) Db(3d 5ddd) Ebb(3d 5ddd) Fbb(3d 5AA) Gbbb(3d 5AA) Abbbb(3AAA 5AA) "
         "Bbbbbb(3AAA 5AA)",
         "C(3d 5ddd 7dddd) Db(3d 5ddd 7M) Ebb(3d 5ddd 7M) Fbb(3d 5AA 7M) Gbbb(3d 5AA 7M) "
         "Abbbb(3AAA 5AA 7M) Bbbbbb(3AAA 5AA 7M)",
         "i° ii° iii° iv+ v+ VI+ VII+"},
    };
    for (const auto& row : table) {
        const auto chords = ModeChords(SpellDegrees(row.pattern, row.mode, row.tonic));
        SCOPED_TRACE(std::string(row.pattern) + " mode " + std::to_string(row.mode));
        EXPECT_EQ(Joined(chords, false, false), row.triads);
        EXPECT_EQ(Joined(chords, true, false), row.sevenths);
        EXPECT_EQ(Joined(chords, false, true), row.numerals);
    }
}

TEST(ModeChords, NamesNotesAndFrenchSymbols) {
    const struct {
        std::string_view pattern;
        int mode, tonic, degree;
        std::string_view triadName, seventhName, seventhNotes, frenchSymbol;
    } table[] = {
        {kMajor, 1, C, 1, "parfait majeur", "septième majeure", "C E G B", "do maj7"},
        {kMajor, 1, C, 2, "parfait mineur", "mineur septième", "D F A C", "ré m7"},
        {kMajor, 1, C, 5, "parfait majeur", "septième de dominante", "G B D F", "sol 7"},
        {kMajor, 1, C, 7, "quinte diminuée", "demi-diminué", "B D F A", "si m7♭5"},
        {kHarmonicMinor, 1, A, 1, "parfait mineur", "mineur septième majeure", "A C E +G",
         "la mMaj7"},
        {kHarmonicMinor, 1, A, 3, "quinte augmentée", "augmenté septième majeure", "C E +G B",
         "do augMaj7"},
        {kHarmonicMinor, 1, A, 7, "quinte diminuée", "septième diminuée", "+G B D F", "sol♯ dim7"},
        {kScale02, 1, D, 3, "parfait mineur", "tierce mineure, quinte juste, septième diminuée",
         "+F A +C -E", "fa♯ (3m 5J 7d)"},
        {kScale02, 1, D, 7, "tierce diminuée, quinte diminuée",
         "tierce diminuée, quinte diminuée, septième mineure", "+C -E G B", "do♯ (3d 5d 7m)"},
        {kScale66, 4, E, 1, "tierce triplement augmentée, quinte doublement augmentée",
         "tierce triplement augmentée, quinte doublement augmentée, septième majeure",
         "E +^G xB +D", "mi (3AAA 5AA 7M)"},
        {kScale66, 5, C, 1, "tierce diminuée, quinte triplement diminuée",
         "tierce diminuée, quinte triplement diminuée, septième quadruplement diminuée",
         "C oE *G o*B", "do (3d 5ddd 7dddd)"},
    };
    for (const auto& row : table) {
        const auto chords = ModeChords(SpellDegrees(row.pattern, row.mode, row.tonic));
        const DegreeChords& d = chords[static_cast<std::size_t>(row.degree - 1)];
        SCOPED_TRACE(std::string(row.pattern) + " degree " + std::to_string(row.degree));
        EXPECT_EQ(ChordName(d.triad), row.triadName);
        EXPECT_EQ(ChordName(d.seventh), row.seventhName);
        EXPECT_EQ(ChordNoteTexts(d.seventh), row.seventhNotes);
        EXPECT_EQ(ChordFrenchSymbol(d.seventh), row.frenchSymbol);
    }
}

// The chord shapes harmony names, by semitones above the root.
const std::map<std::vector<int>, std::string_view> kShapesBySemitones = {
    {{4, 7}, "parfait majeur"},
    {{3, 7}, "parfait mineur"},
    {{3, 6}, "quinte diminuée"},
    {{4, 8}, "quinte augmentée"},
    {{4, 7, 10}, "septième de dominante"},
    {{4, 7, 11}, "septième majeure"},
    {{3, 7, 10}, "mineur septième"},
    {{3, 6, 10}, "demi-diminué"},
    {{3, 6, 9}, "septième diminuée"},
    {{3, 7, 11}, "mineur septième majeure"},
    {{4, 8, 11}, "augmenté septième majeure"},
};

TEST(ModeChords, AgreeWithTheStepsOverTheWholeCatalogue) {
    // A second reckoning: the semitones above the root come from the scale's steps, a digit d
    // being d + 1 semitones, and the letters from counting degrees; the chord's own intervals
    // come from letters and signs.
    constexpr std::array<int, 3> kReference = {4, 7, 11};  // major third, fifth, major seventh
    for (const CatalogueScale& scale : Catalogue()) {
        for (int mode = 1; mode <= 7; ++mode) {
            std::array<int, 8> above{};  // semitones of each degree above the mode's first note
            for (int j = 0; j < 7; ++j) {
                above[static_cast<std::size_t>(j + 1)] =
                    above[static_cast<std::size_t>(j)] +
                    (scale.pattern[static_cast<std::size_t>((mode - 1 + j) % 7)] - '0') + 1;
            }
            const auto semitone = [&](int degree) {  // 0-based, beyond 6 an octave up
                return above[static_cast<std::size_t>(degree % 7)] + 12 * (degree / 7);
            };
            for (int tonic = 1; tonic <= 7; ++tonic) {
                const auto notes = SpellDegrees(scale.pattern, mode, tonic);
                const auto chords = ModeChords(notes);
                for (int k = 0; k < 7; ++k) {
                    const DegreeChords& d = chords[static_cast<std::size_t>(k)];
                    SCOPED_TRACE(std::string(scale.label) + " mode " + std::to_string(mode) +
                                 " tonic " + std::to_string(tonic) + " degree " +
                                 std::to_string(k + 1));
                    ASSERT_EQ(d.degree, k + 1);
                    std::vector<int> semitones;
                    for (int i = 1; i <= 3; ++i) {
                        const auto at = static_cast<std::size_t>(i);
                        const SpelledNote& note = d.seventh.notes[at];
                        ASSERT_EQ(note, notes[static_cast<std::size_t>((k + 2 * i) % 7)]);
                        ASSERT_EQ(note.letter,
                                  (notes[static_cast<std::size_t>(k)].letter + 2 * i) % 7);
                        const int up = semitone(k + 2 * i) - semitone(k);
                        semitones.push_back(up);
                        const ChordInterval interval = d.seventh.intervals[at - 1];
                        ASSERT_EQ(interval.number, 2 * i + 1);
                        ASSERT_EQ(interval.quality, up - kReference[at - 1]);
                    }
                    ASSERT_EQ(d.triad.size, 3);
                    ASSERT_EQ(d.seventh.size, 4);
                    for (int i = 0; i < 3; ++i) {
                        ASSERT_EQ(d.triad.notes[static_cast<std::size_t>(i)],
                                  d.seventh.notes[static_cast<std::size_t>(i)]);
                    }
                    for (const Chord* chord : {&d.triad, &d.seventh}) {
                        const std::vector<int> shape(semitones.begin(),
                                                     semitones.begin() + chord->size - 1);
                        const auto named = kShapesBySemitones.find(shape);
                        const std::string root = AsciiName(chord->notes[0]);
                        if (named != kShapesBySemitones.end()) {
                            EXPECT_EQ(ChordName(*chord), named->second);
                            EXPECT_EQ(ChordAsciiSymbol(*chord).find('('), std::string::npos);
                        } else {
                            // Named by its intervals, one for each note above the root.
                            const std::string name = ChordName(*chord);
                            EXPECT_TRUE(name.starts_with("tierce ")) << name;
                            EXPECT_NE(name.find(", quinte "), std::string::npos) << name;
                            EXPECT_EQ(name.find(", septième ") != std::string::npos,
                                      chord->size == 4)
                                << name;
                            const std::string symbol = ChordAsciiSymbol(*chord);
                            EXPECT_TRUE(symbol.starts_with(root + "(3")) << symbol;
                            EXPECT_TRUE(symbol.ends_with(")")) << symbol;
                        }
                    }
                }
            }
        }
    }
}

TEST(ChordInterval, NamesAndSymbolsPastTheUsualQualities) {
    const struct {
        ChordInterval interval;
        std::string_view name, symbol;
    } table[] = {
        {{3, 0}, "tierce majeure", "3M"},
        {{3, -1}, "tierce mineure", "3m"},
        {{3, -2}, "tierce diminuée", "3d"},
        {{3, -3}, "tierce doublement diminuée", "3dd"},
        {{3, 2}, "tierce doublement augmentée", "3AA"},
        {{5, 0}, "quinte juste", "5J"},
        {{5, -1}, "quinte diminuée", "5d"},
        {{5, 1}, "quinte augmentée", "5A"},
        {{7, -6}, "septième quintuplement diminuée", "7ddddd"},
        // Beyond what five signs can reach, the count is written out rather than lost.
        {{5, -9}, "quinte diminuée 9 fois", "5ddddddddd"},
    };
    for (const auto& row : table) {
        EXPECT_EQ(IntervalName(row.interval), row.name);
        EXPECT_EQ(IntervalSymbol(row.interval), row.symbol);
    }
    // Letters outside C..B and signs past five are no reason to read outside a table.
    const ChordInterval odd = IntervalBetween({9, 7}, {-3, -8});
    EXPECT_EQ(odd.number, 3);
    EXPECT_EQ(TriadNumeral(ChordOnDegree({}, 12, 3), 12), "12");
}

}  // namespace
}  // namespace armilo

namespace armilo::sound {
namespace {

TEST(ChordSound, PitchesGoUpFromTheRootInOctaveFour) {
    const struct {
        std::string_view pattern;
        int mode, tonic, degree;
        std::vector<int> seventh;
    } table[] = {
        // C# Eb G B: C#4 = 61, then up.
        {"0201110", 1, 2, 7, {61, 63, 67, 71}},
        // B# D F# A on « 03 +2.. » from A (A B# C# D E F# G#): the letter B keeps the root in
        // octave 4 though it sounds as C5; the letters after it pass to octave 5.
        {"2001110", 1, 6, 2, {72, 74, 78, 81}},
        // C Ebb Gbbb Bbbbbb from « 66 o45x »: four notes within a tritone.
        {"0005000", 5, 1, 1, {60, 62, 64, 66}},
    };
    for (const auto& row : table) {
        const auto chords = ModeChords(SpellDegrees(row.pattern, row.mode, row.tonic));
        const Chord& seventh = chords[static_cast<std::size_t>(row.degree - 1)].seventh;
        EXPECT_EQ(ChordPitches(seventh), row.seventh) << ChordAsciiSymbol(seventh);
    }
    // On every root letter the octave rises at the first letter past B: the sevenths of C major.
    const std::vector<std::vector<int>> major = {
        {60, 64, 67, 71}, {62, 65, 69, 72}, {64, 67, 71, 74}, {65, 69, 72, 76},
        {67, 71, 74, 77}, {69, 72, 76, 79}, {71, 74, 77, 81}};
    const auto chords = ModeChords(SpellDegrees("1101110", 1, 1));
    for (std::size_t d = 0; d < 7; ++d) {
        EXPECT_EQ(ChordPitches(chords[d].seventh), major[d]) << "degree " << d + 1;
        const std::vector<int> triad(major[d].begin(), major[d].begin() + 3);
        EXPECT_EQ(ChordPitches(chords[d].triad), triad) << "degree " << d + 1;
    }
    const std::vector<int> pitches = {60, 64, 67};
    const std::vector<TimedNote> expected = {
        {60, 0, 960},    {64, 0, 960},    {67, 0, 960},  // together for two quarters
        {60, 1440, 480}, {64, 1920, 480}, {67, 2400, 480}};
    EXPECT_EQ(ChordSequence(pitches), expected);
}

}  // namespace
}  // namespace armilo::sound
