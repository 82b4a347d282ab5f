// Standard MIDI Files of a piece: format 0, one track, kTicksPerQuarter ticks a quarter, the
// default tempo and program, one note-on and one note-off per note.
#pragma once

#include <span>
#include <string>

#include "pitch.h"

namespace armilo::sound {

// The whole file's bytes.
std::string MidiFileBytes(std::span<const TimedNote> notes);

}  // namespace armilo::sound
