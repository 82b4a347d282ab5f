#include "spelling/spelling.h"

#include <string>

#include "common/core_error.h"
#include "notation/notation.h"

namespace armilo {
void ThrowBadPosition(Position position, int value) { throw PositionError(position, value); }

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
