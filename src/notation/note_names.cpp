#include "notation/note_names.h"

#include <array>
#include <string_view>

namespace armilo {
namespace {

// The fixed-do syllable of each letter, in LetterOrder.
constexpr std::array<std::string_view, 7> kSyllables = {"do", "ré", "mi", "fa", "sol", "la", "si"};

// The word for one to five signs of a kind: "dièse", "double dièse", ...
constexpr std::array<std::string_view, 6> kMultiples = {"",        "",           "double ",
                                                        "triple ", "quadruple ", "quintuple "};

bool InTable(int signs) { return signs >= -5 && signs <= 5; }

std::string_view Letter(SpelledNote note) { return CharAt(LetterOrder, note.letter + 1); }

std::string_view Syllable(SpelledNote note) {
    return note.letter >= 0 && note.letter < 7 ? kSyllables[static_cast<std::size_t>(note.letter)]
                                               : std::string_view();
}

}  // namespace

std::string MusicSigns(int signs) {
    if (signs == 0 || !InTable(signs)) return {};
    const int n = signs < 0 ? -signs : signs;
    const std::string_view single = signs < 0 ? "♭" : "♯";
    const std::string_view twice = signs < 0 ? "𝄫" : "𝄪";
    std::string text;
    if (n % 2 == 1) text.append(single);
    for (int i = 0; i < n / 2; ++i) text.append(twice);
    return text;
}

std::string FrenchName(SpelledNote note) {
    return std::string(Syllable(note)) + MusicSigns(note.signs);
}

std::string LetterName(SpelledNote note) {
    return std::string(Letter(note)) + MusicSigns(note.signs);
}

std::string SpokenFrenchName(SpelledNote note) {
    std::string name(Syllable(note));
    if (note.signs == 0 || !InTable(note.signs)) return name;
    const int n = note.signs < 0 ? -note.signs : note.signs;
    name.append(" ").append(kMultiples[static_cast<std::size_t>(n)]);
    name.append(note.signs < 0 ? "bémol" : "dièse");
    return name;
}

std::string AsciiName(SpelledNote note) {
    std::string name(Letter(note));
    if (!InTable(note.signs)) return name;
    name.append(static_cast<std::size_t>(note.signs < 0 ? -note.signs : note.signs),
                note.signs < 0 ? 'b' : '#');
    return name;
}

}  // namespace armilo
