// How a mode sounds when nothing else is asked: every player and writer reads these.
#pragma once

namespace armilo::sound {

inline constexpr int kProgram = 0;            // General MIDI acoustic grand piano
inline constexpr int kVelocity = 90;          // note-on velocity, 1..127
inline constexpr int kNoteOffVelocity = 64;   // the MIDI default release velocity
inline constexpr int kTempoBpm = 100;         // quarter notes a minute
inline constexpr int kTicksPerQuarter = 480;  // MIDI file resolution
inline constexpr int kChannel = 0;            // the one MIDI channel used
inline constexpr int kNoteQuarters = 1;       // each note lasts a quarter
inline constexpr int kRestQuarters = 1;       // silence between two modes
inline constexpr int kFirstOctave = 4;        // a mode starts in octave 4 (C4 = MIDI 60)

// Milliseconds from the start of the piece to `ticks`.
constexpr double TicksToMs(long long ticks) {
    return static_cast<double>(ticks) * 60000.0 / (kTempoBpm * double{kTicksPerQuarter});
}

}  // namespace armilo::sound
