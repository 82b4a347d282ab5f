#include "files/lilypond.h"

#include <array>
#include <cstdlib>

#include "common/texts.h"
#include "notation/notation.h"

namespace armilo {
namespace {

// The note names of \language "français", in LetterOrder; a sharp adds "d", a flat "b".
constexpr std::array<std::string_view, 7> kNames = {"do", "ré", "mi", "fa", "sol", "la", "si"};

// LilyPond's own music signs in markup: the same glyphs as on the staff, whatever text fonts
// the machine has.
constexpr std::array<std::string_view, 5> kSignMarkups = {"\\doubleflat", "\\flat", "", "\\sharp",
                                                          "\\doublesharp"};

// "réd'": the name, then the octave as marks above or below the small octave (C3 is "do").
std::string PitchName(const PlacedNote& placed) {
    std::string name(kNames[static_cast<std::size_t>(placed.note.letter)]);
    name.append(static_cast<std::size_t>(std::abs(placed.note.signs)),
                placed.note.signs < 0 ? 'b' : 'd');
    const int marks = placed.octave - 3;
    name.append(static_cast<std::size_t>(std::abs(marks)), marks < 0 ? ',' : '\'');
    return name;
}

// A LilyPond string: quoted, with its quotes and backslashes escaped.
std::string LyString(std::string_view text) {
    std::string quoted = "\"";
    for (const char c : text) {
        if (c == '"' || c == '\\') quoted += '\\';
        quoted += c;
    }
    return quoted + "\"";
}

// A note's French name as markup, its signs drawn with the music font: one to five signs, the
// odd one first, then doubles, as Armilo writes ♯𝄪𝄪.
std::string NameMarkup(SpelledNote note) {
    std::string markup = "\\concat { " + LyString(kNames[static_cast<std::size_t>(note.letter)]);
    const int n = std::abs(note.signs);
    const std::size_t single = note.signs < 0 ? 1 : 3;
    const std::size_t twice = note.signs < 0 ? 0 : 4;
    if (n > 0) markup += " \\raise #0.5 \\fontsize #-2 {";
    if (n % 2 == 1) markup.append(" ").append(kSignMarkups[single]);
    for (int i = 0; i < n / 2; ++i) markup.append(" ").append(kSignMarkups[twice]);
    if (n > 0) markup += " }";
    return markup + " }";
}

// The words of a change of spelling, with the note names as markup.
std::string SpellingMarkup(const SpelledMode& mode, const ReadableSpelling& readable) {
    if (readable.rule == ReadableRule::Unchanged) return {};
    std::string line = "\\line { " + LyString("orthographe adaptée :");
    if (readable.rule == ReadableRule::Shifted) {
        return line + " " + LyString("sur") + " " + NameMarkup(readable.notes[0].note) + " " +
               LyString("au lieu de") + " " + NameMarkup(mode.notes[0]) + " }";
    }
    std::string written;
    std::string exact;
    for (std::size_t i = 0; i < mode.notes.size(); ++i) {
        if (!readable.changed[i]) continue;
        written += " " + NameMarkup(readable.notes[i].note);
        exact += " " + NameMarkup(mode.notes[i]);
    }
    return line + written + " " + LyString("au lieu de") + exact + " }";
}

}  // namespace

std::string LilyPondScore(std::span<const ScoreBlock> blocks) {
    std::string music;
    std::string lyrics;
    const std::size_t total = ScoreModeCount(blocks);
    std::size_t written = 0;
    for (const ScoreBlock& block : blocks) {
        bool headed = false;
        for (const SpelledMode& mode : block.modes) {
            if (!HasScoreNotes(mode)) continue;
            ++written;
            const ReadableSpelling readable = ScoreNotes(mode, ScoreSpelling::Readable);
            const std::array<std::string, 8> formula = FormulaLyrics(mode);
            // The words top down: the block's heading, the mode, what the spelling changed.
            std::string words = "\\column {";
            if (!headed && !block.heading.empty()) words += " " + LyString(block.heading);
            words += " " + LyString(ModeWords(mode));
            if (const std::string change = SpellingMarkup(mode, readable); !change.empty())
                words += " " + change;
            words += " }";
            headed = true;
            music += "  ";
            for (std::size_t i = 0; i < readable.notes.size(); ++i) {
                music += PitchName(readable.notes[i]) + "4";
                if (i == 0) music += "^\\markup " + words;
                music += i == 3 ? " |\n  " : " ";
                lyrics += LyString(formula[i]) + " ";
            }
            music += written == total ? "\\bar \"|.\"\n" : "\\bar \"||\"\n";
            lyrics += "\n";
        }
    }
    std::string out =
        "\\version \"2.24.0\"\n"
        "\\language \"français\"\n\n"
        "\\header {\n"
        "  title = " +
        LyString(PartName(blocks)) +
        "\n"
        "  tagline = ##f\n"
        "}\n\n";
    if (total == 0) {
        // A score needs music: with no mode it is one measure's rest.
        music = "  R1 \\bar \"|.\"\n";
    }
    out += "modes = {\n  \\clef treble\n  \\time 4/4\n" + music + "}\n\n";
    out += "formules = \\lyricmode {\n" + lyrics + "}\n\n";
    out +=
        "\\score {\n"
        "  <<\n"
        "    \\new Staff \\new Voice = \"modes\" { \\modes }\n"
        "    \\new Lyrics \\lyricsto \"modes\" { \\formules }\n"
        "  >>\n"
        "  \\layout { }\n"
        "}\n";
    return out;
}

}  // namespace armilo
