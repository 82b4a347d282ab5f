// What the FluidSynth module offers the faces. The module (armilo-synth.so) is the only code
// that links libfluidsynth; the faces open it on their first play or render, so nothing of the
// synthesiser is loaded while the window starts.
#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <vector>

#include "sound/pitch.h"

namespace armilo::sound {

enum class SynthStatus { Ok, SoundFontUnreadable, NoAudioOutput, WriteFailed };

// Why an audio driver did not open, for the usual causes; FluidSynth's own words are English.
enum class OutputProblem { PulseNoServer, PulseDenied, PulseNoConnection, AlsaUnopened };

// A synthesiser playing through the sound server.
class LiveSynth {
  public:
    virtual ~LiveSynth() = default;
    // Cuts what sounds and starts `notes` at once, the later ones scheduled on the
    // synthesiser's own clock. Returns once the first note-on has reached the synthesiser.
    virtual void play(std::span<const TimedNote> notes) = 0;
    // Cuts what sounds and drops the notes still to come.
    virtual void stop() = 0;
};

struct SynthModuleApi {
    int version;  // kSynthModuleVersion: a module from another build is refused
    // A live synthesiser with `soundfont` loaded, or null with `status` and `detail` set; for
    // NoAudioOutput, `outputs` holds why each driver tried did not open.
    LiveSynth* (*openLive)(const char* soundfont, SynthStatus* status, std::string* detail,
                           std::vector<OutputProblem>* outputs);
    // Renders `notes` offline into a 44.1 kHz, 16-bit stereo WAV file at `path`.
    SynthStatus (*renderWav)(const char* soundfont, const TimedNote* notes, std::size_t count,
                             const char* path, std::string* detail);
};

inline constexpr int kSynthModuleVersion = 2;
inline constexpr const char* kSynthModuleEntry = "armilo_synth_module";

}  // namespace armilo::sound

extern "C" const armilo::sound::SynthModuleApi* armilo_synth_module();
