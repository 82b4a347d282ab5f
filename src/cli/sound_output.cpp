#include "sound_output.h"

#include <algorithm>
#include <optional>

#include "files/whole_file.h"
#include "sound/midi_file.h"
#include "sound/pitch.h"
#include "sound/synth/player.h"
#include "wording.h"

namespace armilo::cli {
namespace {

constexpr int kSoundFailed = 3;

bool AnySound(const Request& request) {
    return !request.midiPath.empty() || !request.wavPath.empty() || request.play;
}

}  // namespace

void CheckSoundOptions(const Request& request, std::vector<std::string>& errors,
                       std::vector<std::string>& refused) {
    if (!AnySound(request)) return;
    const bool hasTable = std::any_of(request.actions.begin(), request.actions.end(),
                                      [](const Action& a) { return a.kind == ActionKind::Table; });
    if (!hasTable && !request.exercise)
        errors.emplace_back(
            Say("--midi, --wav et --play jouent le dernier bloc de --table : "
                "il manque un --table"));
    for (const std::string* path : {&request.midiPath, &request.wavPath}) {
        if (!path->empty()) {
            if (auto refusal = CheckTarget(*path)) AddRefusal(*refusal, errors, refused);
        }
    }
}

int RunSoundOptions(const Request& request, const std::vector<SpelledMode>& block,
                    std::ostream& err) {
    if (!AnySound(request)) return 0;
    const std::vector<sound::ModePitches> modes = sound::BlockPitches(block);
    if (modes.empty()) {
        err << "armilo-cli: "
            << Say("le dernier --table n'a ajouté aucun mode à jouer : rien n'est écrit ni joué")
            << '\n';
        return kSoundFailed;
    }
    return WriteSound(request, sound::ModeSequence(modes), err);
}

int WriteSound(const Request& request, const std::vector<sound::TimedNote>& notes,
               std::ostream& err) {
    if (!AnySound(request)) return 0;
    int status = 0;
    const auto report = [&](const std::string& message) {
        err << "armilo-cli: " << message << '\n';
        status = kSoundFailed;
    };
    if (!request.midiPath.empty()) {
        if (auto error =
                ReplaceFileWith(request.midiPath, sound::MidiFileBytes(notes), FifoWait::ForReader))
            report(FileErrorText(*error));
    }
    if (!request.wavPath.empty()) {
        if (auto error = sound::RenderWavFile(notes, request.wavPath, FifoWait::ForReader))
            report(SoundErrorText(*error));
    }
    if (request.play) {
        if (auto error = sound::PlayAndWait(notes)) report(SoundErrorText(*error));
    }
    return status;
}

}  // namespace armilo::cli
