#include "player.h"

#include <fcntl.h>
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>

#include "common/own_module.h"
#include "common/texts.h"
#include "files/whole_file.h"
#include "sound/sound_defaults.h"
#include "synth_module.h"

namespace armilo::sound {
namespace {

// Debian's alternative for the General MIDI SoundFont first, then the small one it points to.
constexpr const char* kSoundFontPlaces[] = {kDefaultSoundFont,
                                            "/usr/share/sounds/sf2/TimGM6mb.sf2"};

bool Readable(const std::string& path) {
    std::error_code ignored;
    return std::filesystem::is_regular_file(path, ignored) && access(path.c_str(), R_OK) == 0;
}

SoundError Error(SoundError::Kind kind, std::string soundfont = {}, std::string detail = {}) {
    SoundError error;
    error.kind = kind;
    error.soundfont = std::move(soundfont);
    error.detail = std::move(detail);
    return error;
}

struct Module {
    const SynthModuleApi* api = nullptr;
    ModuleProblem problem;
};

// Opened once and kept: FluidSynth's threads and libraries stay until the program ends.
const Module& SynthModule() {
    static const Module module = [] {
        Module opened;
        OwnModule own = OpenOwnModule(
            {ARMILO_SYNTH_MODULE_RELATIVE, ARMILO_SYNTH_MODULE_BUILD, ARMILO_BUILD_TREE},
            kSynthModuleEntry, "armilo-synth.so");
        if (own.entry == nullptr) {
            opened.problem = own.problem;
            return opened;
        }
        using Entry = const SynthModuleApi* (*)();
        const SynthModuleApi* api = reinterpret_cast<Entry>(own.entry)();
        if (api->version != kSynthModuleVersion)
            opened.problem = {ModuleProblem::Kind::OtherVersion, "armilo-synth.so", {}};
        else
            opened.api = api;
        return opened;
    }();
    return module;
}

std::optional<SoundError> ModuleError() {
    const Module& module = SynthModule();
    if (module.api != nullptr) return std::nullopt;
    SoundError error = Error(SoundError::Kind::NoSynthesiser);
    error.module = module.problem;
    return error;
}

SoundError StatusError(SynthStatus status, const std::string& soundfont, const std::string& detail,
                       const std::vector<OutputProblem>& outputs = {}) {
    switch (status) {
        case SynthStatus::SoundFontUnreadable:
            return Error(SoundError::Kind::SoundFontNotLoaded, soundfont, detail);
        case SynthStatus::NoAudioOutput: {
            SoundError error = Error(SoundError::Kind::NoAudioOutput, soundfont, detail);
            error.outputs = outputs;
            return error;
        }
        default:
            return Error(SoundError::Kind::WriteFailed, soundfont, detail);
    }
}

std::unique_ptr<LiveSynth> OpenLive(std::optional<SoundError>& error) {
    const SoundFontChoice soundfont = FindSoundFont();
    if (soundfont.error) {
        error = soundfont.error;
        return nullptr;
    }
    if ((error = ModuleError())) return nullptr;
    SynthStatus status = SynthStatus::Ok;
    std::string detail;
    std::vector<OutputProblem> outputs;
    std::unique_ptr<LiveSynth> live(
        SynthModule().api->openLive(soundfont.path.c_str(), &status, &detail, &outputs));
    if (live == nullptr) error = StatusError(status, soundfont.path, detail, outputs);
    return live;
}

// How long a piece sounds, its last release included.
std::chrono::milliseconds Duration(const std::vector<TimedNote>& notes) {
    return std::chrono::milliseconds(std::lround(TicksToMs(SequenceEnd(notes)))) +
           std::chrono::milliseconds(800);
}

}  // namespace

SoundFontChoice FindSoundFont() {
    if (const char* chosen = std::getenv("ARMILO_SOUNDFONT"); chosen != nullptr && *chosen) {
        if (Readable(chosen)) return {chosen, std::nullopt};
        return {chosen, Error(SoundError::Kind::ChosenSoundFontUnreadable, chosen)};
    }
    for (const char* place : kSoundFontPlaces) {
        if (Readable(place)) return {place, std::nullopt};
    }
    return {"", Error(SoundError::Kind::NoSoundFontInstalled, kSoundFontPlaces[0])};
}

std::optional<SoundError> RenderWavFile(const std::vector<TimedNote>& notes,
                                        const std::string& path, FifoWait wait) {
    const SoundFontChoice soundfont = FindSoundFont();
    if (soundfont.error) return soundfont.error;
    if (auto error = ModuleError()) return error;
    std::optional<SoundError> failure;
    const auto written = ReplaceFile(
        path,
        [&](const std::string& temporary, FileError& error) {
            std::string detail;
            const SynthStatus status = SynthModule().api->renderWav(
                soundfont.path.c_str(), notes.data(), notes.size(), temporary.c_str(), &detail);
            if (status == SynthStatus::Ok) return true;
            if (status == SynthStatus::SoundFontUnreadable)
                failure = StatusError(status, soundfont.path, detail);
            error = Failure(FileErrorKind::SynthWriteFailed);
            error.detail = detail;
            return false;
        },
        wait);
    if (failure) return failure;
    if (written) {
        SoundError error = Error(SoundError::Kind::FileNotWritten);
        error.file = *written;
        return error;
    }
    return std::nullopt;
}

std::optional<SoundError> PlayAndWait(const std::vector<TimedNote>& notes) {
    std::optional<SoundError> error;
    const std::unique_ptr<LiveSynth> live = OpenLive(error);
    if (!live) return error;
    live->play(notes);
    std::this_thread::sleep_for(Duration(notes));
    live->stop();
    return std::nullopt;
}

Player::Player(Listener listener) : listener_(std::move(listener)), thread_([this] { run(); }) {}

Player::~Player() {
    {
        const std::lock_guard lock(mutex_);
        quit_ = true;
    }
    wake_.notify_one();
    thread_.join();
}

void Player::play(std::vector<TimedNote> notes) {
    {
        const std::lock_guard lock(mutex_);
        pending_ = std::move(notes);
        stopRequested_ = false;
    }
    wake_.notify_one();
}

void Player::stop() {
    {
        const std::lock_guard lock(mutex_);
        pending_.reset();
        stopRequested_ = true;
    }
    wake_.notify_one();
}

void Player::run() {
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return quit_ || pending_ || stopRequested_; });
        if (quit_) break;
        std::optional<std::vector<TimedNote>> notes = std::move(pending_);
        pending_.reset();
        const bool stopping = stopRequested_;
        stopRequested_ = false;
        lock.unlock();
        if (stopping && synth_) synth_->stop();
        if (notes) {
            std::optional<SoundError> error;
            // A failed load is tried again on the next play: the user may have installed it.
            if (!synth_) synth_ = OpenLive(error);
            if (synth_) {
                synth_->play(*notes);
                if (listener_.started) listener_.started();
            } else if (listener_.failed) {
                listener_.failed(*error);
            }
        }
        lock.lock();
    }
    lock.unlock();
    synth_.reset();
}

}  // namespace armilo::sound
