#include "score_output.h"

#include <algorithm>
#include <span>

#include "common/texts.h"
#include "files/whole_file.h"

namespace armilo::cli {

void CheckScoreOptions(const Request& request, std::vector<std::string>& errors,
                       std::vector<std::string>& refused) {
    if (request.musicXmlPath.empty()) return;
    const bool hasTable = std::any_of(request.actions.begin(), request.actions.end(),
                                      [](const Action& a) { return a.kind == ActionKind::Table; });
    if (!hasTable && !request.exercise)
        errors.emplace_back("--musicxml écrit le dernier bloc de --table : il manque un --table");
    if (auto refusal = CheckTarget(request.musicXmlPath)) AddRefusal(*refusal, errors, refused);
}

int RunScoreOptions(const Request& request, const ScoreBlock& block, std::ostream& err) {
    if (request.musicXmlPath.empty()) return 0;
    const std::span<const ScoreBlock> blocks(&block, 1);
    if (ScoreModeCount(blocks) == 0) {
        err << "armilo-cli: le dernier --table n'a ajouté aucun mode à écrire : rien n'est écrit "
               "dans "
            << Quoted(Printable(request.musicXmlPath)) << '\n';
        return 3;
    }
    if (auto message =
            ReplaceFileWith(request.musicXmlPath, MusicXmlScore(blocks), FifoWait::ForReader)) {
        err << "armilo-cli: " << *message << '\n';
        return 3;
    }
    return 0;
}

}  // namespace armilo::cli
