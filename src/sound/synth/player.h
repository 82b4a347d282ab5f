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

namespace armilo::sound {

class LiveSynth;

// What kept a play or a render from happening. `message` is French, names what is missing and
// the Debian package that brings it.
struct SoundError {
    enum class Kind { NoSoundFont, NoSynthesiser, NoAudioOutput, WriteFailed };
    Kind kind;
    std::string message;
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
