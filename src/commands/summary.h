// The command behind "4: Afficher les gammes": defaults, spelling of every chosen scale into the
// result tables, and one summary line per marked family.
#pragma once

#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "notation/notation.h"
#include "selection/calculator_state.h"

namespace armilo {

// Text before the summary line in each family's box.
inline constexpr std::array<std::string_view, 7> FamilyPrefixes = {
    "Tonice  n° ", "Tonale  n° ", "Mélode  n° ", "Médiane n° ",
    "Domine  n° ", "Harmone n° ", "Sensive n° "};

// What the seven summary boxes hold before any summary writes them.
inline constexpr std::array<std::string_view, 7> EditStartTexts = {
    "tonices...", "tonales...",  "mélodes...", "médians...",
    "domines...", "harmones...", "sensives..."};

// One replacement of a summary box's whole text; `box` is 1 for Edit1 .. 7 for Edit7.
struct BoxWrite {
    int box;
    std::string text;
    bool operator==(const BoxWrite&) const = default;
};

// A summary line: the scale label, " ( ", the mode's name, " ) ", then the seven note texts
// joined ("02 -2.. ( I )  D-E+F G A B+C").
std::string SummaryLine(std::string_view label, std::string_view modeName, const Texts7& notes);

// Runs the command on `state`. `modeCaptions` are the seven captions of the mode group, read
// only when no mode has been chosen. Returns the box writes in the order they happen.
std::vector<BoxWrite> RunSummary(CalculatorState& state, std::span<const std::string> modeCaptions);

// The seven notes at the end of a summary line ("02 -2.. ( I )  D-E+F G A B+C"), or of a summary
// box's text with its family caption in front; nothing when the text holds none. The boxes can
// be edited, so this reads what a user may have typed.
std::optional<std::array<SpelledNote, 7>> SummaryLineNotes(std::string_view line);

}  // namespace armilo
