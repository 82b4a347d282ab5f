// The faces' way to the synthesiser, with no link to it: finds the SoundFont, opens the FluidSynth
// module on first use, and plays on a thread of its own so that no caller waits for a load.
#pragma once

#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "files/whole_file.h"
#include "sound/pitch.h"
#include "sound/synth/synth_module.h"

namespace armilo::sound {

class LiveSynth;

// The Debian packages that bring what a play needs, for the faces to name.
inline constexpr const char* kSoundFontPackage = "timgm6mb-soundfont";
inline constexpr const char* kSynthPackage = "libfluidsynth3";
// Where Debian's General MIDI SoundFont is looked for first.
inline constexpr const char* kDefaultSoundFont = "/usr/share/sounds/sf2/default-GM.sf2";

// What kept a play or a render from happening: a kind and what it concerns. The faces word it,
// naming what is missing and the Debian package that brings it.
struct SoundError {
    enum class Kind {
        NoSoundFontInstalled,       // none at kDefaultSoundFont nor beside it
        ChosenSoundFontUnreadable,  // `soundfont`, named by ARMILO_SOUNDFONT, cannot be read
        SoundFontNotLoaded,         // FluidSynth refused `soundfont`; `detail`, its words if any
        NoSynthesiser,              // the FluidSynth module did not load: `module` says why
        NoAudioOutput,              // no output opened; `outputs`, why each driver did not
        WriteFailed,                // FluidSynth did not write; `detail`, its words if any
        FileNotWritten,             // the rendered file was not written: `file`
    };
    Kind kind = Kind::WriteFailed;
    std::string soundfont;
    std::string detail;
    std::optional<FileError> file;
    ModuleProblem module;
    std::vector<OutputProblem> outputs;
};

// The SoundFont to load: ARMILO_SOUNDFONT when set, else Debian's General MIDI one.
struct SoundFontChoice {
    std::string path;
    std::optional<SoundError> error;
};
SoundFontChoice FindSoundFont();

// Renders `notes` into a WAV file (44.1 kHz, 16-bit stereo) written whole at `path`.
std::optional<SoundError> RenderWavFile(const std::vector<TimedNote>& notes,
                                        const std::string& path, FifoWait wait = FifoWait::Never);

// Plays `notes` and returns once they have sounded.
std::optional<SoundError> PlayAndWait(const std::vector<TimedNote>& notes);

// Plays in the background: each play cuts the one before; the first also loads the synthesiser.
class Player {
  public:
    struct Listener {
        std::function<void()> started;                  // the first note-on reached the synth
        std::function<void(const SoundError&)> failed;  // nothing will sound
    };
    // The listener is called on the player's thread.
    explicit Player(Listener listener);
    ~Player();
    Player(const Player&) = delete;
    Player& operator=(const Player&) = delete;

    void play(std::vector<TimedNote> notes);
    void stop();

  private:
    void run();

    Listener listener_;
    std::mutex mutex_;
    std::condition_variable wake_;
    std::optional<std::vector<TimedNote>> pending_;
    bool stopRequested_ = false;
    bool quit_ = false;
    std::unique_ptr<LiveSynth> synth_;  // only the player's thread touches it
    std::thread thread_;
};

}  // namespace armilo::sound
