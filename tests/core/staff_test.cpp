#include "notation/staff.h"

#include <gtest/gtest.h>

#include <array>

#include "clicks.h"
#include "selection/catalogue.h"

namespace armilo {
namespace {

TEST(Staff, StepAndLedgerLinesOfHardNotes) {
    const struct {
        PlacedNote placed;
        int step;
        LedgerLines ledgers;
    } table[] = {
        {{{2, 0}, 4}, 0, {}},        // E4 on the bottom line
        {{{1, 0}, 4}, -1, {}},       // D4 hangs below it, no ledger line
        {{{0, 0}, 4}, -2, {1, 0}},   // C4 on its ledger line
        {{{6, 0}, 3}, -3, {1, 0}},   // B3 under that line
        {{{5, -5}, 3}, -4, {2, 0}},  // A3 with five flats: two lines, signs or not
        {{{3, 0}, 5}, 8, {}},        // F5 on the top line
        {{{4, 0}, 5}, 9, {}},        // G5 above it, no ledger line
        {{{5, 5}, 5}, 10, {0, 1}},   // A5 with five sharps on its ledger line
        {{{0, 0}, 6}, 12, {0, 2}},   // C6 on the second line above
        {{{6, 1}, 4}, 4, {}},        // B4 sharp sounds as C5 but stays on B's line
        {{{0, -1}, 5}, 5, {}},       // C5 flat sounds as B4 but stays in C's space
        {{{6, 1}, 3}, -3, {1, 0}},   // B3 sharp, C4's pitch, still under C4's line
    };
    for (const auto& row : table) {
        const int step = StaffStep(row.placed);
        EXPECT_EQ(step, row.step) << NoteText(row.placed.note) << row.placed.octave;
        EXPECT_EQ(LedgerLinesOf(step), row.ledgers) << NoteText(row.placed.note);
    }
}

TEST(Staff, AModeAscentClimbsOneStepPerNote) {
    // Whatever the signs, the eight notes of a mode go up one step each and end an octave (seven
    // steps) above the first: B-sharp and C-flat neighbours do not swap places.
    const std::array<SpelledNote, 7> notes = {
        {{6, 1}, {0, -1}, {1, 5}, {2, -5}, {3, 0}, {4, 2}, {5, -2}}};
    const auto ascent = ModeAscent(notes);
    for (std::size_t i = 1; i < ascent.size(); ++i) {
        EXPECT_EQ(StaffStep(ascent[i]), StaffStep(ascent[i - 1]) + 1) << i;
    }
    EXPECT_EQ(StaffStep(ascent[0]), 4);
}

TEST(Staff, DegreeSignsOfSevenNotesAreTheModeTablesFormula) {
    // The same scale spelled by a block: D mode III of the second tonal scale, and one with
    // B-sharp and C-flat neighbours, whose formula the octave of each note decides.
    const struct {
        std::array<SpelledNote, 7> notes;
        std::array<int, 7> signs;
    } table[] = {
        {{{{1, 0}, {2, -1}, {3, 0}, {4, 0}, {5, 0}, {6, -1}, {0, -1}}}, {0, -1, -1, 0, 0, -1, -2}},
        {{{{6, 1}, {0, -1}, {1, 0}, {2, 0}, {3, 0}, {4, 0}, {5, 0}}}, {0, -3, -2, -1, -2, -2, -2}},
        {{{{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}, {5, 0}, {6, 0}}}, {0, 0, 0, 0, 0, 0, 0}},
    };
    for (const auto& row : table) EXPECT_EQ(DegreeSignsOf(row.notes), row.signs);
}

TEST(Staff, DegreeSignsOfEveryCatalogueModeMatchItsFormula) {
    // The mode table builds the formula from the pattern; the notes' distances give it again.
    for (const CatalogueScale& scale : Catalogue()) {
        for (std::string_view tonic : {"C", "F", "B"}) {
            testing::Clicks c;
            c.tonic(tonic);
            c.scale(scale.label);
            c.show();
            for (const SpelledMode& mode : c.modes(scale.family)) {
                ASSERT_TRUE(mode.spelled);
                EXPECT_EQ(DegreeSignsOf(mode.notes), mode.formulaSigns)
                    << scale.label << " on " << tonic << " mode " << mode.name;
            }
        }
    }
}

TEST(Staff, GlyphsForEachSignCount) {
    const int glyphs[] = {3, 2, 2, 1, 1, 0, 1, 1, 2, 2, 3};
    for (int signs = -5; signs <= 5; ++signs) {
        EXPECT_EQ(AccidentalGlyphCount(signs), glyphs[signs + 5]) << signs;
    }
    EXPECT_EQ(AccidentalGlyphCount(6), 0);
}

}  // namespace
}  // namespace armilo
