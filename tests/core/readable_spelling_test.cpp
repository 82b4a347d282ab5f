#include "notation/readable_spelling.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <set>

#include "selection/catalogue.h"
#include "sound/pitch.h"
#include "spelling/spelling.h"

namespace armilo {
namespace {

std::array<SpelledNote, 7> Notes(const Texts7& texts) {
    std::array<SpelledNote, 7> notes{};
    for (std::size_t i = 0; i < 7; ++i) notes[i] = *ParseNoteText(texts[i]);
    return notes;
}

Texts7 Written(const ReadableSpelling& readable) {
    Texts7 texts;
    for (std::size_t i = 0; i < 7; ++i) texts[i] = NoteText(readable.notes[i].note);
    return texts;
}

std::array<int, 8> Midi(const std::array<PlacedNote, 8>& notes) {
    std::array<int, 8> midi{};
    for (std::size_t i = 0; i < 8; ++i)
        midi[i] = *sound::MidiNumber(notes[i].note, notes[i].octave);
    return midi;
}

TEST(ReadableSpelling, WorkedExamples) {
    struct Case {
        Texts7 exact;
        ReadableRule rule;
        int shift;
        Texts7 readable;
    };
    const Case cases[] = {
        // Within two signs: as it is.
        {{" D", "-E", "+F", " G", " A", " B", "+C"},
         ReadableRule::Unchanged,
         0,
         {" D", "-E", "+F", " G", " A", " B", "+C"}},
        // Up and down one step give 8 signs each: the upward shift.
        {{" C", "^D", "xE", "xF", "+G", " A", " B"},
         ReadableRule::Shifted,
         1,
         {"oD", "+E", "+F", " G", "-A", "oB", "-C"}},
        {{" C", "-D", "oE", "oF", "*G", "*A", "-*B"},
         ReadableRule::Shifted,
         -1,
         {"+B", "+C", " D", "-E", "-F", "-G", "oA"}},
        // No shift helps: the three notes beyond two signs alone, to their plainest names.
        {{" E", "x^F", "+^G", "^A", "xB", "xC", "+D"},
         ReadableRule::Respelled,
         0,
         {" E", "+A", " B", " C", "xB", "xC", "+D"}},
        // o*B is F sharp or G flat: G, two letters from B, before F, three.
        {{" C", "-D", "oE", "oF", "*G", "-*A", "o*B"},
         ReadableRule::Respelled,
         0,
         {" C", "-D", "oE", "oF", " E", " F", "-G"}},
    };
    for (const Case& c : cases) {
        const ReadableSpelling readable = ReadableSpellingOf(Notes(c.exact));
        EXPECT_EQ(readable.rule, c.rule) << c.exact[1];
        EXPECT_EQ(readable.shift, c.shift) << c.exact[1];
        EXPECT_EQ(Written(readable), c.readable) << c.exact[1];
    }
}

TEST(ReadableSpelling, SoundsTheSameWithinTwoSignsOverTheWholeCatalogue) {
    int shifted = 0;
    int respelled = 0;
    for (const CatalogueScale& scale : Catalogue()) {
        for (int mode = 1; mode <= 7; ++mode) {
            for (int tonic = 1; tonic <= 7; ++tonic) {
                const auto exact = SpellDegrees(scale.pattern, mode, tonic);
                const auto exactAscent = ModeAscent(exact);
                const ReadableSpelling readable = ReadableSpellingOf(exact);
                const std::string where = std::string(scale.label) + " mode " +
                                          std::to_string(mode) + " tonic " + std::to_string(tonic);
                ASSERT_EQ(Midi(readable.notes), Midi(exactAscent)) << where;
                bool within = true;
                std::set<int> letters;
                for (std::size_t i = 0; i < 7; ++i) {
                    ASSERT_LE(std::abs(readable.notes[i].note.signs), kReadableSigns) << where;
                    within = within && std::abs(exact[i].signs) <= kReadableSigns;
                    letters.insert(readable.notes[i].note.letter);
                    // Respelling touches the notes beyond two signs and no other.
                    if (readable.rule == ReadableRule::Respelled) {
                        ASSERT_EQ(readable.changed[i], std::abs(exact[i].signs) > kReadableSigns)
                            << where;
                    }
                }
                if (within) {
                    ASSERT_EQ(readable.rule, ReadableRule::Unchanged) << where;
                    ASSERT_EQ(readable.notes, exactAscent) << where;
                }
                if (readable.rule == ReadableRule::Shifted) {
                    ASSERT_EQ(letters.size(), 7u) << where;
                    ++shifted;
                }
                if (readable.rule == ReadableRule::Respelled) {
                    // Only when no letter shift at all brings every note within two signs.
                    for (int shift = 1; shift < 7; ++shift) {
                        bool fits = true;
                        for (const PlacedNote& placed : exactAscent) {
                            const int moved =
                                placed.note.signs +
                                sound::MidiNumber({placed.note.letter, 0}, 4).value() -
                                sound::MidiNumber({(placed.note.letter + shift) % 7, 0}, 4).value();
                            const int reduced = ((moved % 12) + 12 + 6) % 12 - 6;
                            fits = fits && std::abs(reduced) <= kReadableSigns;
                        }
                        ASSERT_FALSE(fits) << where << " shift " << shift;
                    }
                    ++respelled;
                }
            }
        }
    }
    // The figures the rules were chosen on: 562 of the 3,234 spellings go beyond two signs.
    EXPECT_EQ(shifted, 506);
    EXPECT_EQ(respelled, 56);
}

TEST(ReadableSpelling, ABlockIsWrittenTheSameWayInEveryMode) {
    // A block's modes are the same notes from each degree: each is its scale's readable spelling
    // from that degree, so the seven modes share one shift or one respelling.
    for (const CatalogueScale& scale : Catalogue()) {
        for (int tonic = 1; tonic <= 7; ++tonic) {
            const auto notes = SpellDegrees(scale.pattern, 1, tonic);
            const ReadableSpelling whole = ReadableSpellingOf(notes);
            for (std::size_t from = 1; from < 7; ++from) {
                std::array<SpelledNote, 7> mode{};
                for (std::size_t j = 0; j < 7; ++j) mode[j] = notes[(from + j) % 7];
                const ReadableSpelling rotated = ReadableSpellingOf(mode);
                ASSERT_EQ(rotated.rule, whole.rule) << scale.label;
                for (std::size_t j = 0; j < 7; ++j)
                    ASSERT_EQ(rotated.notes[j].note, whole.notes[(from + j) % 7].note)
                        << scale.label << " from " << from;
            }
        }
    }
}

}  // namespace
}  // namespace armilo
