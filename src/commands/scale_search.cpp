#include "commands/scale_search.h"

#include <algorithm>
#include <cstdint>
#include <functional>
#include <optional>
#include <type_traits>

#include "commands/summary.h"
#include "notation/mode_names.h"
#include "notation/set_class.h"
#include "selection/catalogue_table.h"
#include "selection/selection.h"

#include "spelling/spelling.h"

namespace armilo {
namespace {

constexpr int kSignValues = 11;  // -5..+5

// A set of spelled notes, one bit per letter and count: 7 x 11 = 77 bits.
struct NoteSet {
    std::uint64_t low = 0;
    std::uint64_t high = 0;
    constexpr void add(int bit) { (bit < 64 ? low : high) |= std::uint64_t{1} << (bit % 64); }
    constexpr bool holds(const NoteSet& other) const {
        return (low & other.low) == other.low && (high & other.high) == other.high;
    }
};

// Bit of a note in a NoteSet, or -1 when no placement can hold it.
constexpr int SpellingBit(SpelledNote note) {
    if (note.letter < 0 || note.letter > 6 || note.signs < -5 || note.signs > 5) return -1;
    return note.letter * kSignValues + note.signs + 5;
}

// What a query is checked against, kept apart from the placements so that a search reads
// 18 bytes a placement.
struct Masks {
    NoteSet spelled;
    std::uint16_t pitches = 0;  // bit k for pitch class k
};

constexpr std::size_t kPlacements = kCatalogue.size() * 49;

struct Space {
    std::array<ScalePlacement, kPlacements> placements;
    std::array<Masks, kPlacements> masks;
};

// Spelled when the program is compiled, and read only there: what the program keeps of it are
// the tables below, which hold no pointer, so the loader relocates nothing in them and a program
// that never searches never reads them.
constexpr Space kSpace = [] {
    Space built{};
    std::size_t i = 0;
    for (const CatalogueScale& scale : kCatalogue) {
        for (int tonic = 1; tonic <= 7; ++tonic) {
            for (int mode = 1; mode <= 7; ++mode, ++i) {
                built.placements[i] = {&scale, mode, tonic,
                                       SpellDegrees(scale.pattern, mode, tonic)};
                Masks& masks = built.masks[i];
                for (const SpelledNote& note : built.placements[i].notes) {
                    // The catalogue keeps every count within -5..+5, so every note has a bit.
                    if (const int bit = SpellingBit(note); bit >= 0) masks.spelled.add(bit);
                    masks.pitches =
                        static_cast<std::uint16_t>(masks.pitches | (1u << PitchClass(note)));
                }
            }
        }
    }
    return built;
}();

constexpr std::array<Masks, kPlacements> kMasks = kSpace.masks;

// The placements, in the program's data without their scale, whose pointer is the one thing the
// loader would have to relocate: a program that never searches never touches them. The first
// search writes each scale in, from the placement's place in the space.
using Placed = std::array<ScalePlacement, kPlacements>;
const Placed& Placements() {
    static Placed placements = [] {
        Placed unscaled = kSpace.placements;
        for (ScalePlacement& p : unscaled) p.scale = nullptr;
        return unscaled;
    }();
    static const bool scaled = [] {
        for (std::size_t i = 0; i < kPlacements; ++i) placements[i].scale = &kCatalogue[i / 49];
        return true;
    }();
    static_cast<void>(scaled);
    return placements;
}

// Each placement's mode from its first note, for a search by name; made on the first one.
const std::vector<PitchClassSet>& PlacementModes() {
    static const std::vector<PitchClassSet> modes = [] {
        std::vector<PitchClassSet> built;
        built.reserve(kPlacements);
        for (const ScalePlacement& p : Placements())
            built.push_back(PatternPitchClasses(ModePattern(p.scale->pattern, p.mode)).value_or(0));
        return built;
    }();
    return modes;
}

// The mode group's caption of a mode, empty outside 1..7.
constexpr std::string_view ModeName(int mode) {
    return mode >= 1 && mode <= 7 ? ModeCaptions[static_cast<std::size_t>(mode - 1)]
                                  : std::string_view();
}

// A placement's summary box, "Tonale  n° 02 -2.. ( III )  D-E F G A-B-C", handed to `put` piece
// by piece: the family's prefix, then the line SummaryLine makes of its label, mode and notes.
struct BoxForm {
    template <typename Put>
    constexpr void operator()(const ScalePlacement& placement, Put put) const {
        put(FamilyPrefixes[static_cast<std::size_t>(placement.scale->family)]);
        put(placement.scale->label);
        put(" ( ");
        put(ModeName(placement.mode));
        put(" ) ");
        for (const SpelledNote note : placement.notes) {
            put(AccidentalSigns(note.signs));
            put(CharAt(LetterOrder, note.letter + 1));
        }
    }
};

// The eleven cells of a placement handed to `cell` in order, each as two parts (a note's sign,
// then its letter; the first part empty for the other cells), without a string of their own.
template <typename Cell>
constexpr void ForEachPlacementCell(const ScalePlacement& placement, Cell cell) {
    // Every placement of the space has its scale; GCC's sanitizers cannot compare a pointer into
    // the catalogue with null at compile time, so the check is made at run time only.
    if (!std::is_constant_evaluated() && placement.scale == nullptr) {
        for (int i = 0; i < 11; ++i) cell({}, {});
        return;
    }
    cell({}, kFamilies[static_cast<std::size_t>(placement.scale->family)].name);
    cell({}, placement.scale->label);
    cell({}, ModeName(placement.mode));
    cell({}, CharAt(LetterOrder, placement.tonic));
    for (const SpelledNote note : placement.notes) {
        const std::string_view letter = CharAt(LetterOrder, note.letter + 1);
        cell(note.signs == 0 ? std::string_view() : AccidentalSigns(note.signs), letter);
    }
}

// A placement's eleven cells as one tab-separated line ending in '\n', piece by piece.
struct TsvForm {
    template <typename Put>
    constexpr void operator()(const ScalePlacement& placement, Put put) const {
        bool first = true;
        ForEachPlacementCell(placement, [&](std::string_view sign, std::string_view text) {
            if (!first) put("\t");
            first = false;
            put(sign);
            put(text);
        });
        put("\n");
    }
};

// Every placement's text in one form, end to end in search order, and where each one starts.
template <std::size_t Size>
struct Lines {
    std::array<char, Size> text{};
    std::array<std::uint32_t, kPlacements + 1> start{};

    constexpr std::string_view operator[](std::size_t i) const {
        return {text.data() + start[i], start[i + 1] - start[i]};
    }
};

template <typename Form>
constexpr std::size_t LinesSize(Form form) {
    std::size_t size = 0;
    for (const ScalePlacement& placement : kSpace.placements)
        form(placement, [&](std::string_view piece) { size += piece.size(); });
    return size;
}

template <typename Form, std::size_t Size = LinesSize(Form{})>
constexpr Lines<Size> WriteLines() {
    Lines<Size> lines{};
    std::size_t at = 0;
    for (std::size_t i = 0; i < kPlacements; ++i) {
        lines.start[i] = static_cast<std::uint32_t>(at);
        Form{}(kSpace.placements[i], [&](std::string_view piece) {
            for (const char c : piece) lines.text[at++] = c;
        });
    }
    lines.start[kPlacements] = static_cast<std::uint32_t>(at);
    return lines;
}

// Written when the program is compiled too: a search's answer is copied out, not composed.
constexpr auto kBoxLines = WriteLines<BoxForm>();
constexpr auto kTsvLines = WriteLines<TsvForm>();

// Index of a placement of the space, or none for one made elsewhere.
std::optional<std::size_t> SpaceIndex(const ScalePlacement& placement) {
    const std::less<const ScalePlacement*> before;
    const ScalePlacement* first = Placements().data();
    if (before(&placement, first) || !before(&placement, first + kPlacements)) return std::nullopt;
    return static_cast<std::size_t>(&placement - first);
}

}  // namespace

std::string BoxText(const ScalePlacement& placement) {
    if (const auto i = SpaceIndex(placement)) return std::string(kBoxLines[*i]);
    if (placement.scale == nullptr) return {};
    std::string text;
    BoxForm{}(placement, [&](std::string_view piece) { text.append(piece); });
    return text;
}

void AppendBoxLine(std::string& lines, const ScalePlacement& placement) {
    if (const auto i = SpaceIndex(placement)) {
        lines.append(kBoxLines[*i]);
    } else {
        lines.append(BoxText(placement));
    }
    lines += '\n';
}

std::array<std::string, 11> PlacementCells(const ScalePlacement& placement) {
    std::array<std::string, 11> cells;
    std::size_t i = 0;
    ForEachPlacementCell(placement, [&](std::string_view sign, std::string_view text) {
        cells[i].reserve(sign.size() + text.size());
        cells[i++].append(sign).append(text);
    });
    return cells;
}

void AppendPlacementTsv(std::string& line, const ScalePlacement& placement) {
    if (const auto i = SpaceIndex(placement)) {
        line.append(kTsvLines[*i]);
        return;
    }
    TsvForm{}(placement, [&](std::string_view piece) { line.append(piece); });
}

std::span<const ScalePlacement> SearchSpace() { return Placements(); }

std::vector<const ScalePlacement*> FindScales(std::span<const SpelledNote> notes, MatchBy by) {
    const Placed& placements = Placements();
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
    for (std::size_t i = 0; i < kMasks.size(); ++i) {
        const Masks& masks = kMasks[i];
        const bool holds = by == MatchBy::Spelling
                               ? masks.spelled.holds(query.spelled)
                               : (masks.pitches & query.pitches) == query.pitches;
        if (holds) found.push_back(&placements[i]);
    }
    return found;
}

std::vector<const ScalePlacement*> FindScalesNamed(std::string_view name) {
    const Placed& placements = Placements();
    std::vector<PitchClassSet> named;
    for (const std::string& pattern : PatternsNamed(name)) {
        if (const auto set = PatternPitchClasses(pattern)) named.push_back(*set);
    }
    std::vector<const ScalePlacement*> found;
    if (named.empty()) return found;
    const std::vector<PitchClassSet>& modes = PlacementModes();
    for (std::size_t i = 0; i < modes.size(); ++i) {
        if (std::find(named.begin(), named.end(), modes[i]) != named.end()) {
            found.push_back(&placements[i]);
        }
    }
    return found;
}

std::string PlacementModePattern(const ScalePlacement& placement) {
    return placement.scale == nullptr ? std::string()
                                      : ModePattern(placement.scale->pattern, placement.mode);
}

}  // namespace armilo
