#include "files/score_block.h"

#include <algorithm>
#include <cstdlib>

#include "commands/summary.h"
#include "common/texts.h"
#include "notation/note_names.h"
#include "selection/catalogue.h"

namespace armilo {

std::string BlockName(int family, std::string_view label, std::string_view tonic) {
    // The box's word (« Mélode », « Médiane »), not the tab sheet's caption (« melode »).
    std::string name;
    if (family >= 0 && family < kFamilyCount) {
        const std::string_view prefix = FamilyPrefixes[static_cast<std::size_t>(family)];
        name = prefix.substr(0, prefix.find(' '));
    }
    // The scale's number, the first two characters of its label.
    if (label.size() >= 2)
        name.append(name.empty() ? "" : " ").append("n° ").append(label.substr(0, 2));
    const std::size_t letter =
        tonic.size() == 1 ? LetterOrder.find(tonic[0]) : std::string_view::npos;
    if (letter != std::string_view::npos)
        name.append(name.empty() ? "sur " : " sur ")
            .append(FrenchName({static_cast<int>(letter), 0}));
    return name;
}

ScoreBlock NamedBlock(int family, std::string_view label, std::string_view tonic) {
    const std::string_view caption = family >= 0 && family < kFamilyCount
                                         ? Families()[static_cast<std::size_t>(family)].name
                                         : std::string_view();
    return {BlockHeading(caption, label, tonic), {}, BlockName(family, label, tonic)};
}

std::string PartName(std::span<const ScoreBlock> blocks) {
    std::vector<std::string_view> names;
    for (const ScoreBlock& block : blocks) {
        if (block.name.empty() || std::find(names.begin(), names.end(), block.name) != names.end())
            continue;
        names.push_back(block.name);
    }
    if (names.empty()) return "Modes";
    std::string part;
    for (std::string_view name : names) part.append(part.empty() ? "" : ", ").append(name);
    return part;
}

std::string ModeWords(const SpelledMode& mode) { return "mode " + mode.name + "  " + mode.formode; }

std::string SpellingWords(const SpelledMode& mode, const ReadableSpelling& readable) {
    if (readable.rule == ReadableRule::Unchanged) return {};
    std::string words = "orthographe adaptée : ";
    if (readable.rule == ReadableRule::Shifted) {
        return words + "sur " + FrenchName(readable.notes[0].note) + " au lieu de " +
               FrenchName(mode.notes[0]);
    }
    // The notes as written, then the notes they stand for, in the same order: short enough to
    // stand over two measures.
    std::string written;
    std::string exact;
    for (std::size_t i = 0; i < mode.notes.size(); ++i) {
        if (!readable.changed[i]) continue;
        written.append(written.empty() ? "" : " ").append(FrenchName(readable.notes[i].note));
        exact.append(exact.empty() ? "" : " ").append(FrenchName(mode.notes[i]));
    }
    return words + written + " au lieu de " + exact;
}

ReadableSpelling ScoreNotes(const SpelledMode& mode, ScoreSpelling spelling) {
    if (spelling == ScoreSpelling::Readable) return ReadableSpellingOf(mode.notes);
    ReadableSpelling exact;
    exact.notes = ModeAscent(mode.notes);
    return exact;
}

std::array<std::string, 8> FormulaLyrics(const SpelledMode& mode) {
    const Texts7 formula = mode.formulaTexts();
    std::array<std::string, 8> lyrics;
    for (std::size_t i = 0; i < lyrics.size(); ++i) {
        const std::string& text = formula[i % formula.size()];
        const std::size_t first = text.find_first_not_of(' ');
        if (first != std::string::npos)
            lyrics[i] = text.substr(first, text.find_last_not_of(' ') - first + 1);
    }
    return lyrics;
}

bool HasScoreNotes(const SpelledMode& mode) {
    if (!mode.spelled) return false;
    for (const SpelledNote& note : mode.notes) {
        if (note.letter < 0 || note.letter > 6 || std::abs(note.signs) > 5) return false;
    }
    return true;
}

std::size_t ScoreModeCount(std::span<const ScoreBlock> blocks) {
    std::size_t count = 0;
    for (const ScoreBlock& block : blocks) {
        for (const SpelledMode& mode : block.modes) count += HasScoreNotes(mode) ? 1 : 0;
    }
    return count;
}

}  // namespace armilo
