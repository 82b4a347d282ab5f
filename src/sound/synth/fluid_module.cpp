// The module around FluidSynth: a live synthesiser on the first audio driver that opens, and an
// offline renderer to a WAV file. Notes go through FluidSynth's sequencer on the synthesiser's
// sample clock, so their times do not depend on when a thread wakes.
#include <alsa/asoundlib.h>
#include <fluidsynth.h>
#include <glib.h>

#include <array>
#include <cmath>
#include <mutex>
#include <string>
#include <string_view>

#include "sound/sound_defaults.h"
#include "synth_module.h"

namespace armilo::sound {
namespace {

constexpr double kSampleRate = 44100.0;
constexpr double kGain = 1.0;       // FluidSynth's 0.2 is faint for one piano voice
constexpr double kTailMs = 1200.0;  // release and reverb after the last note-off
constexpr std::array<const char*, 2> kAudioDrivers = {"pulseaudio", "alsa"};

// FluidSynth reports through a log function; its last error becomes the detail of a failure.
std::mutex logMutex;
std::string lastError;

void KeepError(int, const char* message, void*) {
    const std::lock_guard lock(logMutex);
    lastError = message != nullptr ? message : "";
}

// ALSA prints its own lines on stderr when no card answers; the failure reaches the user once,
// in our message.
void QuietAlsa(const char*, int, const char*, int, const char*, ...) {}

void QuietLog() {
    static std::once_flag once;
    std::call_once(once, [] {
        for (int level : {FLUID_PANIC, FLUID_ERR, FLUID_WARN, FLUID_INFO, FLUID_DBG})
            fluid_set_log_function(level, level <= FLUID_ERR ? KeepError : nullptr, nullptr);
        snd_lib_error_set_handler(QuietAlsa);
    });
}

void DropGLibMessage(const gchar*, GLogLevelFlags, const gchar*, gpointer) {}

// The SoundFont reader complains through GLib about a file that is no SoundFont; the load's
// failure says it already.
class GLibQuiet {
  public:
    GLibQuiet()
        : handler_(g_log_set_handler(
              nullptr, static_cast<GLogLevelFlags>(G_LOG_LEVEL_CRITICAL | G_LOG_LEVEL_WARNING),
              DropGLibMessage, nullptr)) {}
    ~GLibQuiet() { g_log_remove_handler(nullptr, handler_); }
    GLibQuiet(const GLibQuiet&) = delete;
    GLibQuiet& operator=(const GLibQuiet&) = delete;

  private:
    guint handler_;
};

// FluidSynth's drivers explain in English; the faces word the usual causes.
OutputProblem DriverProblem(std::string_view driver, const std::string& error) {
    if (driver == "pulseaudio") {
        if (error.find("Connection refused") != std::string::npos ||
            error.find("Connexion refusée") != std::string::npos)
            return OutputProblem::PulseNoServer;
        if (error.find("Access denied") != std::string::npos) return OutputProblem::PulseDenied;
        return OutputProblem::PulseNoConnection;
    }
    return OutputProblem::AlsaUnopened;
}

std::string TakeError() {
    const std::lock_guard lock(logMutex);
    std::string error;
    error.swap(lastError);
    return error;
}

struct Engine {
    fluid_settings_t* settings = nullptr;
    fluid_synth_t* synth = nullptr;
    fluid_sequencer_t* sequencer = nullptr;
    fluid_seq_id_t destination = -1;

    ~Engine() {
        if (sequencer != nullptr) delete_fluid_sequencer(sequencer);
        if (synth != nullptr) delete_fluid_synth(synth);
        if (settings != nullptr) delete_fluid_settings(settings);
    }

    void makeSettings() {
        QuietLog();
        settings = new_fluid_settings();
        fluid_settings_setnum(settings, "synth.sample-rate", kSampleRate);
        fluid_settings_setnum(settings, "synth.gain", kGain);
    }

    bool load(const char* soundfont, std::string* detail) {
        synth = new_fluid_synth(settings);
        bool loaded = synth != nullptr;
        if (loaded) {
            const GLibQuiet quiet;
            loaded = fluid_synth_sfload(synth, soundfont, 1) != FLUID_FAILED;
        }
        if (!loaded) {
            TakeError();  // "Failed to load SoundFont": the message says so in French
            detail->clear();
            return false;
        }
        fluid_synth_program_change(synth, kChannel, kProgram);
        // Without the system timer the sequencer runs on the samples the synthesiser renders.
        sequencer = new_fluid_sequencer2(0);
        destination = fluid_sequencer_register_fluidsynth(sequencer, synth);
        return true;
    }

    // Schedules every note from the sequencer's present tick; the notes at time 0 are sent now.
    void schedule(std::span<const TimedNote> notes) {
        const unsigned int now = fluid_sequencer_get_tick(sequencer);
        fluid_event_t* event = new_fluid_event();
        fluid_event_set_source(event, -1);
        fluid_event_set_dest(event, destination);
        for (const TimedNote& note : notes) {
            const auto on = static_cast<unsigned int>(std::lround(TicksToMs(note.start)));
            const auto off =
                static_cast<unsigned int>(std::lround(TicksToMs(note.start + note.length)));
            fluid_event_noteoff(event, kChannel, static_cast<short>(note.pitch));
            fluid_sequencer_send_at(sequencer, event, now + off, 1);
            fluid_event_noteon(event, kChannel, static_cast<short>(note.pitch),
                               static_cast<short>(kVelocity));
            if (on == 0) {
                fluid_sequencer_send_now(sequencer, event);
            } else {
                fluid_sequencer_send_at(sequencer, event, now + on, 1);
            }
        }
        delete_fluid_event(event);
    }
};

class FluidLive final : public LiveSynth {
  public:
    SynthStatus open(const char* soundfont, std::string* detail,
                     std::vector<OutputProblem>* outputs) {
        engine_.makeSettings();
        // About 140 ms of buffer: a busy machine still feeds the server in time, and a gap
        // would stretch the sequencer's clock, which counts rendered samples.
        fluid_settings_setint(engine_.settings, "audio.period-size", 1024);
        fluid_settings_setint(engine_.settings, "audio.periods", 6);
        if (!engine_.load(soundfont, detail)) return SynthStatus::SoundFontUnreadable;
        outputs->clear();
        for (const char* name : kAudioDrivers) {
            fluid_settings_setstr(engine_.settings, "audio.driver", name);
            driver_ = new_fluid_audio_driver(engine_.settings, engine_.synth);
            if (driver_ != nullptr) return SynthStatus::Ok;
            outputs->push_back(DriverProblem(name, TakeError()));
        }
        detail->clear();
        return SynthStatus::NoAudioOutput;
    }

    ~FluidLive() override {
        // The driver calls into the synthesiser until it is gone.
        if (driver_ != nullptr) delete_fluid_audio_driver(driver_);
    }

    void play(std::span<const TimedNote> notes) override {
        const std::lock_guard lock(mutex_);
        cut();
        fluid_synth_program_change(engine_.synth, kChannel, kProgram);
        engine_.schedule(notes);
    }

    void stop() override {
        const std::lock_guard lock(mutex_);
        cut();
    }

  private:
    void cut() {
        fluid_sequencer_remove_events(engine_.sequencer, -1, engine_.destination, -1);
        fluid_synth_all_sounds_off(engine_.synth, kChannel);
    }

    std::mutex mutex_;
    Engine engine_;
    fluid_audio_driver_t* driver_ = nullptr;
};

LiveSynth* OpenLive(const char* soundfont, SynthStatus* status, std::string* detail,
                    std::vector<OutputProblem>* outputs) {
    auto* live = new FluidLive;
    *status = live->open(soundfont, detail, outputs);
    if (*status == SynthStatus::Ok) return live;
    delete live;
    return nullptr;
}

SynthStatus RenderWav(const char* soundfont, const TimedNote* notes, std::size_t count,
                      const char* path, std::string* detail) {
    Engine engine;
    engine.makeSettings();
    fluid_settings_setstr(engine.settings, "audio.file.name", path);
    fluid_settings_setstr(engine.settings, "audio.file.type", "wav");
    fluid_settings_setstr(engine.settings, "audio.file.format", "s16");
    if (!engine.load(soundfont, detail)) return SynthStatus::SoundFontUnreadable;
    const std::span<const TimedNote> piece(notes, count);
    fluid_file_renderer_t* renderer = new_fluid_file_renderer(engine.synth);
    if (renderer == nullptr) {
        TakeError();  // English; the player's message stands alone
        detail->clear();
        return SynthStatus::WriteFailed;
    }
    engine.schedule(piece);
    int period = 64;
    fluid_settings_getint(engine.settings, "audio.period-size", &period);
    const double samples = (TicksToMs(SequenceEnd(piece)) + kTailMs) * kSampleRate / 1000.0;
    const auto blocks = static_cast<long long>(std::ceil(samples / period));
    SynthStatus status = SynthStatus::Ok;
    for (long long i = 0; i < blocks; ++i) {
        if (fluid_file_renderer_process_block(renderer) != FLUID_OK) {
            TakeError();
            detail->clear();
            status = SynthStatus::WriteFailed;
            break;
        }
    }
    delete_fluid_file_renderer(renderer);  // closes the file
    return status;
}

constexpr SynthModuleApi kApi = {kSynthModuleVersion, OpenLive, RenderWav};

}  // namespace
}  // namespace armilo::sound

extern "C" __attribute__((visibility("default"))) const armilo::sound::SynthModuleApi*
armilo_synth_module() {
    return &armilo::sound::kApi;
}
