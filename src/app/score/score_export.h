// « Exporter en MusicXML… » in the report list's menu: the selected modes, or else the block
// under the mouse, as a score that keeps their spelling. Nothing is made until the menu opens.
#pragma once

#include <QObject>
#include <vector>

#include "files/musicxml.h"

class QWidget;

namespace armilo::ui {

class ContextMenus;
class ReportList;

// Asks for a file name, then writes `blocks` there as MusicXML; nothing without a mode to write.
void ExportScoreAs(QWidget* parent, const std::vector<ScoreBlock>& blocks);

class ScoreExport : public QObject {
    Q_OBJECT

  public:
    ScoreExport(QWidget* window, ReportList* list, ContextMenus* menus);

    // The modes of the selected rows, or else of the block that `row` belongs to, block by block,
    // each block headed as the list names it; only modes with notes to write.
    std::vector<ScoreBlock> blocksToExport(int row) const;
    // Asks for a file name, then writes `blocks` there as MusicXML.
    void exportScore(const std::vector<ScoreBlock>& blocks);

  private:
    QWidget* window_;
    ReportList* list_;
};

}  // namespace armilo::ui
