#include "commands/summary.h"

#include <algorithm>

#include "common/core_error.h"

#include "notation/notation.h"
#include "selection/catalogue.h"
#include "selection/selection.h"
#include "spelling/spelling.h"

namespace armilo {
namespace {

void ApplyDefaults(CalculatorState& state, std::span<const std::string> modeCaptions) {
    if (state.TonicIndex == 0) {
        state.TonicIndex = 1;
        for (int j = 0; j < 7; ++j) {
            state.NoteLetters[static_cast<std::size_t>(j)] = CharAt(LetterOrder, j + 1);
        }
    }
    if (state.ChosenMode == 0) {
        state.ChosenMode = 1;
        state.CurrentMode = 1;
        for (int i = 0; i < 7; ++i) {
            state.ModeNames[static_cast<std::size_t>(i)] = CaptionAt(modeCaptions, i);
        }
    }
    // A NoneMarker counts as a choice here: only a run of cancels brings the default back.
    bool anyPattern = false;
    for (const std::string& pattern : state.StepPatterns) anyPattern |= !pattern.empty();
    if (!anyPattern) {
        state.StepPatterns[0] = MajorPattern;
        state.ScaleLabels[0] = Catalogue().front().label;
        state.FamilyMarks[0] = 1;
    }
}

}  // namespace

std::string SummaryLine(std::string_view label, std::string_view modeName, const Texts7& notes) {
    std::string line;
    line.append(label).append(" ( ").append(modeName).append(" ) ");
    for (const std::string& note : notes) line.append(note);
    return line;
}

std::vector<BoxWrite> RunSummary(CalculatorState& state,
                                 std::span<const std::string> modeCaptions) {
    ApplyDefaults(state, modeCaptions);
    // Clicks keep both cursors in 1..7 once the defaults ran; refuse a state that does not.
    if (state.CurrentMode < 1 || state.CurrentMode > 7)
        throw PositionError(Position::ModeCursor, state.CurrentMode);
    if (state.TonicIndex < 1 || state.TonicIndex > 7)
        throw PositionError(Position::TonicCursor, state.TonicIndex);

    for (std::string& pattern : state.StepPatterns) {
        if (pattern.empty()) pattern = NoneMarker;
    }
    state.DisplayLetters = state.NoteLetters;

    // Rebuilt from nothing at every run.
    state.SpelledNotes.assign(7, std::vector<std::string>(7));
    state.DegreeFormulas.assign(
        7, std::vector<std::vector<std::string>>(7, std::vector<std::string>(7)));
    state.NoteSigns.assign(7, {});
    state.FormulaSigns.assign(7, {});
    Texts7 summaryLines;

    // The mode cursor never leaves 1..7 here, and a whole turn of seven readings brings it back,
    // so reading from a local copy leaves CurrentMode and TonicIndex as they were.
    const int mode = state.CurrentMode;
    const int tonic = state.TonicIndex;
    for (state.FamilyCursor = 0; state.FamilyCursor < kFamilyCount; ++state.FamilyCursor) {
        const auto f = static_cast<std::size_t>(state.FamilyCursor);
        const std::string& pattern = state.StepPatterns[f];
        if (pattern == NoneMarker) continue;

        state.NoteSigns[f] = AlterationCounts(pattern, mode, tonic);
        const Texts7 notes = SignedTexts(*state.NoteSigns[f], state.DisplayLetters);
        std::copy(notes.begin(), notes.end(), state.SpelledNotes[f].begin());
        int formulaMode = mode;
        for (std::size_t i = 0; i < 7; ++i) {
            state.FormulaSigns[f][i] = AlterationCounts(pattern, formulaMode, 1);
            const Texts7 formula = SignedTexts(state.FormulaSigns[f][i], kDegreeNames);
            std::copy(formula.begin(), formula.end(), state.DegreeFormulas[f][i].begin());
            formulaMode = NextPosition(formulaMode);
        }

        summaryLines[f] = SummaryLine(state.ScaleLabels[f],
                                      state.ModeNames[static_cast<std::size_t>(mode - 1)], notes);
    }

    std::vector<BoxWrite> writes;
    for (const int v : state.FamilyMarks) {
        if (v < 1 || v > kFamilyCount) continue;
        const auto row = static_cast<std::size_t>(v - 1);
        writes.push_back({v, std::string(FamilyPrefixes[row]) + summaryLines[row]});
    }
    return writes;
}

std::optional<std::array<SpelledNote, 7>> SummaryLineNotes(std::string_view line) {
    constexpr std::string_view kModeEnd = " ) ";
    const std::size_t end = line.rfind(kModeEnd);
    if (end == std::string_view::npos) return std::nullopt;
    const std::string_view rest = line.substr(end + kModeEnd.size());
    // No sign holds a note letter, so each note text ends at a letter.
    std::array<SpelledNote, 7> notes;
    std::size_t count = 0;
    std::size_t from = 0;
    for (std::size_t i = 0; i < rest.size(); ++i) {
        if (LetterOrder.find(rest[i]) == std::string_view::npos) continue;
        const auto note = ParseNoteText(rest.substr(from, i + 1 - from));
        if (!note || count == notes.size()) return std::nullopt;
        notes[count++] = *note;
        from = i + 1;
    }
    if (from != rest.size() || count != notes.size()) return std::nullopt;
    return notes;
}

}  // namespace armilo
