// Spelled notes named for people: French fixed-do names (do ré mi fa sol la si) or letters, with
// the music signs ♯ ♭ 𝄪 𝄫, in words for a screen reader, or in ASCII for scripts.
#pragma once

#include <string>

#include "notation/notation.h"

namespace armilo {

// The signs of a count as music signs: 1 "♯", 2 "𝄪", 3 "♯𝄪", 4 "𝄪𝄪", 5 "♯𝄪𝄪", and the same with
// ♭ and 𝄫 for flats; empty for 0 and outside -5..+5.
std::string MusicSigns(int signs);

// "ré♭", "fa𝄪", "si♯", "do".
std::string FrenchName(SpelledNote note);
// "D♭", "F𝄪", "B♯", "C".
std::string LetterName(SpelledNote note);
// "mi bémol", "fa double dièse", "do quintuple bémol", "ré".
std::string SpokenFrenchName(SpelledNote note);
// The letter then "#" or "b" once a sign: "Eb", "F##", "Cbbbbb".
std::string AsciiName(SpelledNote note);

}  // namespace armilo
