// Spelled modes as a LilyPond 2.24 source with French note names, laid out as the MusicXML
// score: treble clef, no key signature, 4/4, each mode its eight notes in two measures of
// quarter notes, its words above its first note and its degree formula as lyrics. LilyPond names
// stop at double sharps and flats, so the notes are always in the readable spelling.
#pragma once

#include <span>
#include <string>

#include "files/score_block.h"

namespace armilo {

// The whole .ly file (UTF-8). Modes without notes are left out.
std::string LilyPondScore(std::span<const ScoreBlock> blocks);

}  // namespace armilo
