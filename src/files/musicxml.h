// Spelled modes as a MusicXML 4.0 score, so that a score program gets the spelling itself and not
// only pitches: "+B" and "C" stay two notes. One part, treble clef, no key signature, 4/4; each
// mode is its eight notes as playback orders them, quarter notes in two measures, named above
// its first note, with its degree formula under the notes.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "commands/mode_table.h"

namespace armilo {

// Modes of one report block, with the words that say where they come from.
struct ScoreBlock {
    std::string heading;  // « tonale 02 -2.. sur D », above the first mode written; may be empty
    std::vector<SpelledMode> modes;
};

// « mode III  -7 »: a mode named as its row in the table names it.
std::string ModeWords(const SpelledMode& mode);

// Whether a mode has notes to write: spelled, with every count of signs within -5..+5.
bool HasScoreNotes(const SpelledMode& mode);

// The number of modes MusicXmlScore writes.
std::size_t ScoreModeCount(std::span<const ScoreBlock> blocks);

// The whole .musicxml file (UTF-8, with its DOCTYPE). Modes without notes are left out.
std::string MusicXmlScore(std::span<const ScoreBlock> blocks);

}  // namespace armilo
