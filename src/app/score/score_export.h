// « Exporter en MusicXML… » and « Exporter en LilyPond… » in the report list's menu: the selected
// modes, or else the block under the mouse, as a score. The MusicXML keeps their spelling or, as
// its save dialog is told, writes them readably; LilyPond always readably. Nothing is made until
// the menu opens.
#pragma once

#include <QObject>
#include <vector>

#include "files/score_block.h"

class QWidget;

namespace armilo::ui {

class ContextMenus;
class ReportList;
struct ReportBlockSource;

// A report block headed and named as every score of its modes writes it; no modes yet.
ScoreBlock ScoreBlockOf(const ReportBlockSource& source);

// Asks for a file name and the spelling (the dialog's two kinds of file, « Orthographe exacte »
// and « Lisible (deux signes au plus) »), then writes `blocks` there as MusicXML; nothing without
// a mode to write.
void ExportMusicXmlAs(QWidget* parent, const std::vector<ScoreBlock>& blocks);
// Asks for a file name, then writes `blocks` there as LilyPond source, readably.
void ExportLilyPondAs(QWidget* parent, const std::vector<ScoreBlock>& blocks);

class ScoreExport : public QObject {
    Q_OBJECT

  public:
    ScoreExport(QWidget* window, ReportList* list, ContextMenus* menus);

    // The modes of the selected rows, or else of the block that `row` belongs to, block by block,
    // each block headed and named as ScoreBlockOf; only modes with notes to write.
    std::vector<ScoreBlock> blocksToExport(int row) const;

  private:
    QWidget* window_;
    ReportList* list_;
};

}  // namespace armilo::ui
