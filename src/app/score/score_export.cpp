#include "score/score_export.h"

#include <utility>

#include "files/lilypond.h"
#include "files/musicxml.h"
#include "report_list/report_list.h"
#include "shared/context_menus.h"
#include "shared/save_file.h"

namespace armilo::ui {

ScoreBlock ScoreBlockOf(const ReportBlockSource& source) {
    return NamedBlock(source.family, source.label.toStdString(), source.tonic.toStdString());
}

ScoreExport::ScoreExport(QWidget* window, ReportList* list, ContextMenus* menus)
    : QObject(window), window_(window), list_(list) {
    setObjectName(QStringLiteral("score"));
    using Write = void (*)(QWidget*, const std::vector<ScoreBlock>&);
    const std::pair<menus::MenuEntryId, Write> entries[] = {
        {menus::MenuEntryId::ExportMusicXml, ExportMusicXmlAs},
        {menus::MenuEntryId::ExportLilyPond, ExportLilyPondAs}};
    for (const auto& [id, write] : entries) {
        menus->add(id, this,
                   [this, write](
                       const ContextMenus::Target& target) -> std::optional<ContextMenus::Offer> {
                       std::vector<ScoreBlock> blocks = blocksToExport(target.row);
                       if (blocks.empty()) return std::nullopt;
                       return ContextMenus::Offer{
                           [this, write, blocks = std::move(blocks)] { write(window_, blocks); }};
                   });
    }
}

std::vector<ScoreBlock> ScoreExport::blocksToExport(int row) const {
    const QList<int> rows = list_->rowsToExport(row);
    std::vector<ScoreBlock> blocks;
    int lastBlockRow = -1;
    int lastModeRow = -1;  // a mode's two rows both selected give it once
    for (int r : rows) {
        const ModeInBlock mode = list_->modeOfRow(r);
        if (mode.mode == nullptr || mode.modeRow == lastModeRow || !HasScoreNotes(*mode.mode))
            continue;
        lastModeRow = mode.modeRow;
        const ReportBlock block = list_->blockOf(r);
        if (block.firstRow != lastBlockRow) {
            lastBlockRow = block.firstRow;
            blocks.push_back(ScoreBlockOf(block.source));
        }
        blocks.back().modes.push_back(*mode.mode);
    }
    return blocks;
}

void ExportMusicXmlAs(QWidget* parent, const std::vector<ScoreBlock>& blocks) {
    if (ScoreModeCount(blocks) == 0) return;
    // Both kinds are MusicXML: the one chosen is the spelling.
    const QStringList suffixes = {QStringLiteral("musicxml"), QStringLiteral("xml")};
    const auto choice = AskFileToSave(
        parent, ScoreExport::tr("Exporter en MusicXML"), QStringLiteral("modes.musicxml"),
        {{ScoreExport::tr("Orthographe exacte"), suffixes},
         {ScoreExport::tr("Lisible (deux signes au plus)"), suffixes}});
    if (!choice) return;
    const ScoreSpelling spelling =
        choice->format == 1 ? ScoreSpelling::Readable : ScoreSpelling::Exact;
    SaveFile(parent, choice->path, MusicXmlScore(blocks, spelling));
}

void ExportLilyPondAs(QWidget* parent, const std::vector<ScoreBlock>& blocks) {
    if (ScoreModeCount(blocks) == 0) return;
    const auto choice =
        AskFileToSave(parent, ScoreExport::tr("Exporter en LilyPond"), QStringLiteral("modes.ly"),
                      {{ScoreExport::tr("Sources LilyPond"), {QStringLiteral("ly")}}});
    if (choice) SaveFile(parent, choice->path, LilyPondScore(blocks));
}

}  // namespace armilo::ui
