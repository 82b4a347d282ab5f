// --midi, --wav and --play: the modes of the last --table block as a MIDI file, a rendered WAV
// file, or sound.
#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "arguments.h"
#include "commands/mode_table.h"
#include "sound/pitch.h"

namespace armilo::cli {

// The messages of the sound options that cannot work, checked before any action.
void CheckSoundOptions(const Request& request, std::vector<std::string>& errors,
                       std::vector<std::string>& refused);

// Writes and plays what the request asks for from `block`, the modes of its last --table.
// Returns 0, or 3 when something could not be written or played (the message is on `err`).
int RunSoundOptions(const Request& request, const std::vector<SpelledMode>& block,
                    std::ostream& err);

// Writes and plays `notes` as the request asks; 0, or 3 with the message on `err`.
int WriteSound(const Request& request, const std::vector<sound::TimedNote>& notes,
               std::ostream& err);

}  // namespace armilo::cli
