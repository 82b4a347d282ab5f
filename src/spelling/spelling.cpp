#include "spelling/spelling.h"

#include <string>

#include "common/core_error.h"
#include "notation/notation.h"

namespace armilo {
namespace {

void RequirePosition(int value, Position position) {
    if (value < 1 || value > 7) throw PositionError(position, value);
}

}  // namespace

std::array<int, 7> AlterationCounts(std::string_view pattern, int patternStart,
                                    int referenceStart) {
    RequirePosition(patternStart, Position::PatternStart);
    RequirePosition(referenceStart, Position::ReferenceStart);
    std::array<int, 7> counts{};
    int p = patternStart;
    int r = referenceStart;
    for (std::size_t k = 0; k < 7; ++k) {
        const int difference = DigitValue(CharAt(pattern, p)) - DigitValue(CharAt(MajorPattern, r));
        // The seventh step only closes the octave: it enters no count.
        if (k + 1 < 7) counts[k + 1] = counts[k] + difference;
        p = NextPosition(p);
        r = NextPosition(r);
    }
    return counts;
}

std::array<SpelledNote, 7> SpellDegrees(std::string_view pattern, int mode, int tonic) {
    const std::array<int, 7> counts = AlterationCounts(pattern, mode, tonic);
    std::array<SpelledNote, 7> notes;
    for (std::size_t s = 0; s < 7; ++s) {
        notes[s] = {Wrap7(tonic - 1 + static_cast<int>(s)), counts[s]};
    }
    return notes;
}

Texts7 SignedTexts(const std::array<int, 7>& counts, const Texts7& names) {
    Texts7 texts;
    for (std::size_t s = 0; s < 7; ++s) {
        const std::string_view sign = AccidentalSigns(counts[s]);
        texts[s].reserve(sign.size() + names[s].size());
        texts[s].append(sign).append(names[s]);
    }
    return texts;
}

Texts7 SpellNotes(std::string_view pattern, int mode, int tonic, const Texts7& letters) {
    return SignedTexts(AlterationCounts(pattern, mode, tonic), letters);
}

Texts7 SpellFormula(std::string_view pattern, int mode) {
    return SignedTexts(AlterationCounts(pattern, mode, 1), kDegreeNames);
}

}  // namespace armilo
