#include "score/score_export.h"

#include "report_list/report_list.h"
#include "shared/context_menus.h"
#include "shared/save_file.h"

namespace armilo::ui {

ScoreExport::ScoreExport(QWidget* window, ReportList* list, ContextMenus* menus)
    : QObject(window), window_(window), list_(list) {
    setObjectName(QStringLiteral("score"));
    menus->add(
        menus::MenuEntryId::ExportMusicXml, this,
        [this](const ContextMenus::Target& target) -> std::optional<ContextMenus::Offer> {
            std::vector<ScoreBlock> blocks = blocksToExport(target.row);
            if (blocks.empty()) return std::nullopt;
            return ContextMenus::Offer{[this, blocks = std::move(blocks)] { exportScore(blocks); }};
        });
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
            const ReportBlockSource& source = block.source;
            blocks.push_back(NamedBlock(source.family, source.label.toStdString(),
                                        source.tonic.toStdString()));
        }
        blocks.back().modes.push_back(*mode.mode);
    }
    return blocks;
}

void ExportScoreAs(QWidget* parent, const std::vector<ScoreBlock>& blocks) {
    if (ScoreModeCount(blocks) == 0) return;
    const auto choice = AskFileToSave(parent, QStringLiteral("Exporter en MusicXML"),
                                      QStringLiteral("modes.musicxml"),
                                      {{QStringLiteral("Partitions MusicXML"),
                                        {QStringLiteral("musicxml"), QStringLiteral("xml")}}});
    if (choice) SaveFile(parent, choice->path, MusicXmlScore(blocks));
}

void ScoreExport::exportScore(const std::vector<ScoreBlock>& blocks) {
    ExportScoreAs(window_, blocks);
}

}  // namespace armilo::ui
