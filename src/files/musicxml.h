// Spelled modes as a MusicXML 4.0 score, so that a score program gets the spelling itself and not
// only pitches: "+B" and "C" stay two notes. One part, treble clef, no key signature, 4/4; each
// mode is its eight notes as playback orders them, quarter notes in two measures, named above
// its first note, with its degree formula under the notes.
#pragma once

#include <span>
#include <string>

#include "files/score_block.h"

namespace armilo {

// The whole .musicxml file (UTF-8, with its DOCTYPE). Modes without notes are left out. In the
// readable spelling a mode written otherwise says how under its name.
std::string MusicXmlScore(std::span<const ScoreBlock> blocks,
                          ScoreSpelling spelling = ScoreSpelling::Exact);

}  // namespace armilo
