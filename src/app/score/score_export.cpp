#include "score/score_export.h"

#include <QMenu>

#include "report_list/report_list.h"
#include "shared/save_file.h"

namespace armilo::ui {
namespace {

const QString kEntry = QStringLiteral("Exporter en MusicXML…");

}  // namespace

ScoreExport::ScoreExport(QWidget* window, ReportList* list)
    : QObject(window), window_(window), list_(list) {
    setObjectName(QStringLiteral("score"));
    connect(list_, &ReportList::contextMenuAboutToShow, this, &ScoreExport::addListEntry);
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
            blocks.push_back({BlockHeading(source.familyName.toStdString(),
                                           source.label.toStdString(), source.tonic.toStdString()),
                              {}});
        }
        blocks.back().modes.push_back(*mode.mode);
    }
    return blocks;
}

void ScoreExport::addListEntry(QMenu* menu, int row) {
    std::vector<ScoreBlock> blocks = blocksToExport(row);
    if (blocks.empty()) return;
    auto* entry = new QAction(kEntry, menu);
    connect(entry, &QAction::triggered, this,
            [this, blocks = std::move(blocks)] { exportScore(blocks); });
    // Beside the MIDI export when the menu has it, else last, set apart from the list's own.
    const QList<QAction*> actions = menu->actions();
    for (qsizetype i = 0; i < actions.size(); ++i) {
        if (actions[i]->text() == QStringLiteral("Exporter en MIDI…")) {
            menu->insertAction(i + 1 < actions.size() ? actions[i + 1] : nullptr, entry);
            return;
        }
    }
    if (!actions.isEmpty()) menu->addSeparator();
    menu->addAction(entry);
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
