#include "commands/mode_table.h"

#include "notation/notation.h"
#include "spelling/spelling.h"

namespace armilo {
namespace {

// One step down the degree numbers, from 1 (or 0) round to 7.
int CountDown(int n) { return n - 1 < 1 ? 7 : n - 1; }

// The result tables have the shape a summary gives them (they have no rows before one).
bool SummaryHasRun(const CalculatorState& state) {
    const auto seven = [](const auto& rows) { return rows.size() == 7; };
    if (!seven(state.SpelledNotes) || !seven(state.DegreeFormulas) || !seven(state.NoteSigns) ||
        !seven(state.FormulaSigns) || !seven(state.DisplayLetters))
        return false;
    for (std::size_t f = 0; f < 7; ++f) {
        if (!seven(state.SpelledNotes[f]) || !seven(state.DegreeFormulas[f])) return false;
        for (const auto& formula : state.DegreeFormulas[f]) {
            if (!seven(formula)) return false;
        }
    }
    return true;
}

}  // namespace

std::array<std::string, 7> FormodeTexts(std::string_view label) {
    const std::string_view sign = CharAt(label, 4);
    const std::string_view first = CharAt(label, 5);
    const std::string_view second = CharAt(label, 6);
    const std::string_view closing = CharAt(label, 7);
    std::array<std::string, 7> texts;
    if (second == ".") {
        texts[0].append(sign).append(first);
        int n = DigitValue(first);
        for (std::size_t t = 1; t < 7; ++t) {
            n = CountDown(n);
            texts[t].append(sign).append(std::to_string(n));
        }
    } else {
        texts[0].append(sign).append(first).append(second).append(closing);
        int a = DigitValue(first);
        int b = DigitValue(second);
        for (std::size_t t = 1; t < 7; ++t) {
            a = CountDown(a);
            b = CountDown(b);
            texts[t]
                .append(sign)
                .append(std::to_string(a))
                .append(std::to_string(b))
                .append(closing);
        }
    }
    return texts;
}

Texts7 SpelledMode::noteTexts() const {
    Texts7 texts;
    if (!spelled) return texts;
    for (std::size_t d = 0; d < 7; ++d) texts[d] = NoteText(notes[d]);
    return texts;
}

Texts7 SpelledMode::formulaTexts() const {
    return spelled ? SignedTexts(formulaSigns, kDegreeNames) : Texts7();
}

std::vector<SpelledMode> ShowModes(CalculatorState& state, int family) {
    // Before the first summary there are no notes or formulas to show, and no mode may be
    // chosen yet: such a click shows nothing and changes nothing.
    if (family < 0 || family >= kFamilyCount || !SummaryHasRun(state) || state.ChosenMode < 1 ||
        state.ChosenMode > 7) {
        return {};
    }
    if (state.StepPatterns[static_cast<std::size_t>(family)] == NoneMarker) return {};

    int found = -1;
    for (int i = 0; i < kFamilyCount && found < 0; ++i) {
        if (state.FamilyMarks[static_cast<std::size_t>(i)] == family + 1) found = i;
    }
    if (found < 0) return {};
    state.FamilyCursor = found;
    const auto f = static_cast<std::size_t>(found);

    const std::array<std::string, 7> formode = FormodeTexts(state.ScaleLabels[f]);
    const std::optional<std::array<int, 7>>& signs = state.NoteSigns[f];
    std::array<SpelledNote, 7> notes{};
    for (std::size_t d = 0; signs && d < 7; ++d) {
        const std::size_t letter = LetterOrder.find(state.DisplayLetters[d]);
        notes[d] = {letter == std::string_view::npos ? 0 : static_cast<int>(letter), (*signs)[d]};
    }

    std::vector<SpelledMode> modes(7);
    int mode = state.ChosenMode;  // a whole turn of seven modes brings it back
    for (std::size_t m = 0; m < 7; ++m) {
        SpelledMode& out = modes[m];
        out.number = mode;
        out.name = state.ModeNames[static_cast<std::size_t>(mode - 1)];
        out.formode = formode[static_cast<std::size_t>(mode - 1)];
        out.spelled = signs.has_value();
        if (out.spelled) {
            for (std::size_t j = 0; j < 7; ++j) out.notes[j] = notes[(m + j) % 7];
            out.formulaSigns = state.FormulaSigns[f][m];
        }
        mode = mode % 7 + 1;
    }
    return modes;
}

std::vector<ReportRow> ModeRows(const std::vector<SpelledMode>& modes) {
    std::vector<ReportRow> rows;
    if (modes.empty()) return rows;
    rows.reserve(modes.size() * 2 + 1);
    for (const SpelledMode& mode : modes) {
        ReportRow& names = rows.emplace_back();
        names.reserve(9);
        names.push_back(mode.name);
        names.push_back(mode.formode);
        const Texts7 notes = mode.noteTexts();
        names.insert(names.end(), notes.begin(), notes.end());

        ReportRow& degrees = rows.emplace_back();
        degrees.reserve(9);
        degrees.emplace_back();
        degrees.emplace_back();
        const Texts7 formula = mode.formulaTexts();
        degrees.insert(degrees.end(), formula.begin(), formula.end());
    }
    rows.push_back({std::string()});
    return rows;
}

std::string BlockHeading(std::string_view family, std::string_view label, std::string_view tonic) {
    std::string heading(family);
    if (!label.empty()) heading.append(heading.empty() ? "" : " ").append(label);
    if (!tonic.empty()) heading.append(" sur ").append(tonic);
    return heading;
}

std::vector<ReportRow> ShowModeTable(CalculatorState& state, int family) {
    return ModeRows(ShowModes(state, family));
}

}  // namespace armilo
