#include "score_output.h"

#include <algorithm>
#include <array>
#include <span>

#include "common/texts.h"
#include "files/lilypond.h"
#include "files/whole_file.h"
#include "wording.h"

namespace armilo::cli {

namespace {

// Each score option with its file and what it writes.
struct ScoreTarget {
    std::string_view option;
    const std::string& path;
    std::string (*write)(std::span<const ScoreBlock>, ScoreSpelling);
};

std::string WriteMusicXml(std::span<const ScoreBlock> blocks, ScoreSpelling spelling) {
    return MusicXmlScore(blocks, spelling);
}

std::string WriteLilyPond(std::span<const ScoreBlock> blocks, ScoreSpelling) {
    return LilyPondScore(blocks);
}

std::array<ScoreTarget, 2> Targets(const Request& request) {
    return {{{"--musicxml", request.musicXmlPath, WriteMusicXml},
             {"--lilypond", request.lilyPondPath, WriteLilyPond}}};
}

}  // namespace

void CheckScoreOptions(const Request& request, std::vector<std::string>& errors,
                       std::vector<std::string>& refused) {
    if (request.spellingGiven && request.musicXmlPath.empty())
        errors.emplace_back(
            Say("« --spelling » va avec « --musicxml » : il manque « --musicxml »"));
    const bool hasTable = std::any_of(request.actions.begin(), request.actions.end(),
                                      [](const Action& a) { return a.kind == ActionKind::Table; });
    for (const ScoreTarget& target : Targets(request)) {
        if (target.path.empty()) continue;
        if (!hasTable && !request.exercise) {
            errors.push_back(Fill(Say("%1 écrit le dernier bloc de --table : il manque un --table"),
                                  {target.option}));
        }
        if (auto refusal = CheckTarget(target.path)) AddRefusal(*refusal, errors, refused);
    }
}

int RunScoreOptions(const Request& request, const ScoreBlock& block, std::ostream& err) {
    const std::span<const ScoreBlock> blocks(&block, 1);
    int status = 0;
    for (const ScoreTarget& target : Targets(request)) {
        if (target.path.empty()) continue;
        if (ScoreModeCount(blocks) == 0) {
            err << "armilo-cli: "
                << Fill(Say("le dernier --table n'a ajouté aucun mode à écrire : rien n'est écrit "
                            "dans %1"),
                        {QuotedFor(Printable(target.path))})
                << '\n';
            status = 3;
        } else if (auto error =
                       ReplaceFileWith(target.path, target.write(blocks, request.spelling))) {
            err << "armilo-cli: " << FileErrorText(*error) << '\n';
            status = 3;
        }
    }
    return status;
}

}  // namespace armilo::cli
