// What a score of spelled modes holds, whoever writes it (MusicXML, LilyPond): the blocks of
// modes, the words above them, and which spelling the notes are written in.
#pragma once

#include <array>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "commands/mode_table.h"
#include "notation/readable_spelling.h"

namespace armilo {

// Modes of one report block, with the words that say where they come from.
struct ScoreBlock {
    std::string heading;  // « tonale 02 -2.. sur D », above the first mode written; may be empty
    std::vector<SpelledMode> modes;
    std::string name;  // « Tonale n° 02 sur ré », what the score's part is called; may be empty
};

// The notes as Armilo spells them, or as score programs can read them (ReadableSpellingOf).
enum class ScoreSpelling { Exact, Readable };

// A block's heading is BlockHeading, beside the mode table (commands/mode_table.h).

// « Mélode n° 08 sur mi »: block `family` (0..6) named as its summary box names its scale, on
// its tonic. `tonic` is a letter of LetterOrder; empty or unknown parts are left out.
std::string BlockName(int family, std::string_view label, std::string_view tonic);

// A block with no modes yet, headed « melode 08 -23. sur E » (the family as its tab sheet is
// captioned) and named by BlockName: the one way the CLI, the table and the mode view head it.
ScoreBlock NamedBlock(int family, std::string_view label, std::string_view tonic);

// The name of a score's one part: its blocks' names, each once, in order; « Modes » without any.
std::string PartName(std::span<const ScoreBlock> blocks);

// « mode III  -7 »: a mode named as its row in the table names it.
std::string ModeWords(const SpelledMode& mode);

// « orthographe adaptée : sur mi♭ au lieu de ré♯ » for a shift, « … : la♯ si au lieu de fa♯𝄪𝄪
// sol𝄪𝄪 » for notes respelled; empty when the spelling is unchanged.
std::string SpellingWords(const SpelledMode& mode, const ReadableSpelling& readable);

// The notes a score writes for a mode, going up, and how they differ from the exact ones.
ReadableSpelling ScoreNotes(const SpelledMode& mode, ScoreSpelling spelling);

// The lyrics under a mode's eight notes: its degree formula without blanks (« 1 », « -2 »), the
// octave's note the first degree again.
std::array<std::string, 8> FormulaLyrics(const SpelledMode& mode);

// Whether a mode has notes to write: spelled, with every count of signs within -5..+5.
bool HasScoreNotes(const SpelledMode& mode);

// The number of modes a score of `blocks` writes.
std::size_t ScoreModeCount(std::span<const ScoreBlock> blocks);

}  // namespace armilo
