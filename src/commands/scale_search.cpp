#include "commands/scale_search.h"

#include <algorithm>
#include <cstdint>

#include "commands/summary.h"
#include "notation/mode_names.h"
#include "notation/set_class.h"
#include "selection/selection.h"

#include "spelling/spelling.h"

namespace armilo {
namespace {

constexpr int kSignValues = 11;  // -5..+5

// A set of spelled notes, one bit per letter and count: 7 x 11 = 77 bits.
struct NoteSet {
    std::uint64_t low = 0;
    std::uint64_t high = 0;
    void add(int bit) { (bit < 64 ? low : high) |= std::uint64_t{1} << (bit % 64); }
    bool holds(const NoteSet& other) const {
        return (low & other.low) == other.low && (high & other.high) == other.high;
    }
};

// Bit of a note in a NoteSet, or -1 when no placement can hold it.
int SpellingBit(SpelledNote note) {
    if (note.letter < 0 || note.letter > 6 || note.signs < -5 || note.signs > 5) return -1;
    return note.letter * kSignValues + note.signs + 5;
}

// What a query is checked against, kept apart from the placements so that a search reads
// 18 bytes a placement.
struct Masks {
    NoteSet spelled;
    std::uint16_t pitches = 0;  // bit k for pitch class k
};

struct Space {
    std::vector<ScalePlacement> placements;
    std::vector<Masks> masks;
    std::vector<PitchClassSet> modes;  // each placement's mode from its first note
};

const Space& TheSpace() {
    static const Space space = [] {
        Space built;
        const auto catalogue = Catalogue();
        built.placements.reserve(catalogue.size() * 49);
        for (const CatalogueScale& scale : catalogue) {
            for (int tonic = 1; tonic <= 7; ++tonic) {
                for (int mode = 1; mode <= 7; ++mode) {
                    ScalePlacement placement{&scale, mode, tonic,
                                             SpellDegrees(scale.pattern, mode, tonic)};
                    Masks masks;
                    for (const SpelledNote& note : placement.notes) {
                        // The catalogue keeps every count within -5..+5, so every note has a bit.
                        if (const int bit = SpellingBit(note); bit >= 0) masks.spelled.add(bit);
                        masks.pitches |= static_cast<std::uint16_t>(1u << PitchClass(note));
                    }
                    built.placements.push_back(placement);
                    built.masks.push_back(masks);
                    built.modes.push_back(
                        PatternPitchClasses(ModePattern(scale.pattern, mode)).value_or(0));
                }
            }
        }
        return built;
    }();
    return space;
}

// The mode group's caption of a mode, empty outside 1..7.
std::string_view ModeName(int mode) {
    return mode >= 1 && mode <= 7 ? ModeCaptions[static_cast<std::size_t>(mode - 1)]
                                  : std::string_view();
}

}  // namespace

std::string BoxText(const ScalePlacement& placement) {
    if (placement.scale == nullptr) return {};
    Texts7 notes;
    for (std::size_t s = 0; s < notes.size(); ++s) notes[s] = NoteText(placement.notes[s]);
    const auto family = static_cast<std::size_t>(placement.scale->family);
    return std::string(FamilyPrefixes[family]) +
           SummaryLine(placement.scale->label, ModeName(placement.mode), notes);
}

std::array<std::string, 11> PlacementCells(const ScalePlacement& placement) {
    std::array<std::string, 11> cells;
    if (placement.scale == nullptr) return cells;
    cells[0] = Families()[static_cast<std::size_t>(placement.scale->family)].name;
    cells[1] = placement.scale->label;
    cells[2] = ModeName(placement.mode);
    cells[3] = CharAt(LetterOrder, placement.tonic);
    for (std::size_t s = 0; s < 7; ++s) {
        const SpelledNote note = placement.notes[s];
        cells[4 + s] =
            note.signs == 0 ? std::string(CharAt(LetterOrder, note.letter + 1)) : NoteText(note);
    }
    return cells;
}

std::span<const ScalePlacement> SearchSpace() { return TheSpace().placements; }

std::vector<const ScalePlacement*> FindScales(std::span<const SpelledNote> notes, MatchBy by) {
    const Space& space = TheSpace();
    Masks query;
    for (const SpelledNote& note : notes) {
        if (by == MatchBy::Spelling) {
            const int bit = SpellingBit(note);
            if (bit < 0) return {};
            query.spelled.add(bit);
        } else {
            if (note.letter < 0 || note.letter > 6) return {};
            query.pitches |= static_cast<std::uint16_t>(1u << PitchClass(note));
        }
    }
    std::vector<const ScalePlacement*> found;
    for (std::size_t i = 0; i < space.masks.size(); ++i) {
        const Masks& masks = space.masks[i];
        const bool holds = by == MatchBy::Spelling
                               ? masks.spelled.holds(query.spelled)
                               : (masks.pitches & query.pitches) == query.pitches;
        if (holds) found.push_back(&space.placements[i]);
    }
    return found;
}

std::vector<const ScalePlacement*> FindScalesNamed(std::string_view name) {
    const Space& space = TheSpace();
    std::vector<PitchClassSet> named;
    for (const std::string& pattern : PatternsNamed(name)) {
        if (const auto set = PatternPitchClasses(pattern)) named.push_back(*set);
    }
    std::vector<const ScalePlacement*> found;
    if (named.empty()) return found;
    for (std::size_t i = 0; i < space.modes.size(); ++i) {
        if (std::find(named.begin(), named.end(), space.modes[i]) != named.end()) {
            found.push_back(&space.placements[i]);
        }
    }
    return found;
}

std::string PlacementModePattern(const ScalePlacement& placement) {
    return placement.scale == nullptr ? std::string()
                                      : ModePattern(placement.scale->pattern, placement.mode);
}

}  // namespace armilo
