#include "spelling/spelling.h"

#include <stdexcept>
#include <string>

#include "spelling/notation.h"

namespace armilo {
namespace {

void RequirePosition(int position, const char* what) {
    if (position < 1 || position > 7) {
        throw std::out_of_range(std::string(what) + " must be a position from 1 to 7");
    }
}

// Sign of each count followed by the matching character of `names`.
Texts7 SignedTexts(const std::array<int, 7>& counts, auto nameOf) {
    Texts7 texts;
    for (std::size_t s = 0; s < 7; ++s) {
        const std::string_view sign = AccidentalSigns(counts[s]);
        const std::string_view name = nameOf(s);
        std::string& text = texts[s];
        text.reserve(sign.size() + name.size());
        text.append(sign).append(name);
    }
    return texts;
}

}  // namespace

std::array<int, 7> AlterationCounts(std::string_view pattern, int patternStart,
                                    int referenceStart) {
    RequirePosition(patternStart, "pattern start");
    RequirePosition(referenceStart, "reference start");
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

Texts7 SpellNotes(std::string_view pattern, int mode, int tonic, const Texts7& letters) {
    return SignedTexts(AlterationCounts(pattern, mode, tonic),
                       [&letters](std::size_t s) -> std::string_view { return letters[s]; });
}

Texts7 SpellFormula(std::string_view pattern, int mode) {
    return SignedTexts(AlterationCounts(pattern, mode, 1),
                       [](std::size_t s) { return DegreeDigits.substr(s, 1); });
}

}  // namespace armilo
