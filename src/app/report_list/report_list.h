// A report list that only grows: rows under ten fixed column headers, each row's first cell
// left empty and its texts filling the columns from the second on.
//
// The view is our own: rows have one height and are only ever appended, so a row's place is its
// number times that height and an append costs the same however many rows are already there.
// (A table view keeps one header section per row and re-adds all their positions on every
// insertion.)
//
// Rows can be selected and walked by mouse and keyboard; the selection is the view's own and
// changes nothing but the paint. Each appended block remembers what produced it.
#pragma once

#include <QAbstractScrollArea>
#include <QList>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "commands/mode_table.h"
#include "report_list/row_selection.h"

class QAbstractItemModel;
class QHeaderView;
class QMenu;
class QPainter;

namespace armilo::ui {

// The rows' texts, end to end in one store: a few bytes a cell instead of a string each.
class ReportListRows {
  public:
    struct Store {
        // Deques grow by blocks and never move what they hold, so no append copies the earlier
        // rows, and a row once stored stays where it is until the store goes.
        std::deque<char16_t> chars;
        std::deque<std::uint32_t> cellEnds;  // end of each cell in chars
        std::deque<std::uint32_t> rowEnds;   // end of each row's cells in cellEnds
    };

    // Keeps at most `cellsPerRow` texts of each row: the list has no column for the others.
    explicit ReportListRows(int cellsPerRow) : cellsPerRow_(cellsPerRow) {}

    // Throws std::length_error, appending nothing, if the block would overflow the store.
    void append(const QList<QStringList>& rows);
    // Starts a new store; whoever shares the old one keeps it.
    void clear();
    int rowCount() const { return static_cast<int>(store_->rowEnds.size()); }
    // How many texts row `row` holds (0 outside the store).
    int textCount(int row) const;
    // Text `index` of row `row`; empty past the row's texts or outside the store.
    QString text(int row, int index) const;
    // The store as it stands, for a reader that outlives a clear (the clipboard's copy): the
    // rows it holds now are never changed, only added to.
    std::shared_ptr<const Store> share() const { return store_; }
    // The texts of row `row` of `store` as UTF-8 in `texts`, whose strings are reused; none for
    // a row outside the store.
    static void Utf8Texts(const Store& store, int row, std::vector<std::string>& texts);

  private:
    int cellsPerRow_;
    std::shared_ptr<Store> store_ = std::make_shared<Store>();
};

// What produced a block of rows: the family (0..6, -1 when not known), its name and scale label,
// the tonic and the mode, the sentence shown as the rows' tooltip and description, and the modes
// its rows show, as data: mode k's rows are the block's rows 2k and 2k + 1.
struct ReportBlockSource {
    int family = -1;
    QString familyName;
    QString label;
    QString tonic;
    QString mode;
    QString description;
    std::shared_ptr<const std::vector<armilo::SpelledMode>> modes;  // shared by the block's copies
};

// Where a mode of a block stands: the block and the mode's place in it.
struct ModeInBlock {
    const armilo::SpelledMode* mode = nullptr;  // nullptr: the row shows no mode
    int modeRow = -1;                           // the row with the mode's name
    int index = -1;                             // 0 .. 6 in the block
};

struct ReportBlock {
    int firstRow = -1;  // -1: no block
    int rowCount = 0;
    ReportBlockSource source;
};

class ReportList : public QAbstractScrollArea {
    Q_OBJECT

  public:
    struct Column {
        QString caption;
        int width;
    };

    explicit ReportList(const QList<Column>& columns, QWidget* parent = nullptr);
    ~ReportList() override;

    // One block: all its rows share `source`.
    void appendRows(const QList<QStringList>& subItems, const ReportBlockSource& source = {});
    // Removes every row and block; the headers stay.
    void clear();
    int rowCount() const { return rows_.rowCount(); }
    int columnCount() const { return columnCount_; }
    QString cell(int row, int column) const;
    // The texts a row was appended with (its cells from the second on), as the list keeps them.
    QStringList subItems(int row) const;
    // Every row's texts as they stand, kept for whoever holds them past a clear.
    std::shared_ptr<const ReportListRows::Store> rowStore() const { return rows_.share(); }
    QString columnCaption(int column) const;
    // Blank space between the frame and the headers and rows, in the list's own colour.
    void setBorderWidth(int pixels);

    int rowHeight() const { return rowHeight_; }
    int columnWidth(int column) const;
    // The column captions, as header data; the rows are not in it.
    const QAbstractItemModel* model() const;

    // The block that row `row` belongs to (firstRow -1 outside the rows).
    ReportBlock blockOf(int row) const;
    // The mode shown by `row`, on its own row or its formula row; no mode for the closing row, a
    // block without modes, or a row outside the list. Valid until the list changes.
    ModeInBlock modeOfRow(int row) const;
    // What a row's tooltip and a screen reader say of it: its block's description, and on a
    // mode's two rows the mode by its name (« tonice 01 .00. sur C, mode I ; mode II : dorien,
    // 7-35 »); empty outside the rows.
    QString rowDescription(int row) const;
    // What an export from the menu on `row` takes: the selected rows, or else every row of the
    // block that `row` belongs to (none outside the rows). A right click selects its row, but
    // when nothing was selected before it, its menu's exports still take the whole block.
    QList<int> rowsToExport(int row) const;
    // The row at `point` in viewport coordinates, or -1 where there is none.
    int rowAt(const QPoint& point) const;
    // Row `row`'s rectangle in viewport coordinates, across every column.
    QRect rowRect(int row) const;

    // The current row (-1: none) and the selected rows, in row order.
    int currentRow() const { return current_; }
    bool isRowSelected(int row) const { return selection_.contains(row); }
    QList<int> selectedRows() const { return selection_.rows(); }
    const RowSelection& selection() const { return selection_; }
    // Makes `row` current and the only row selected, and scrolls it into view.
    void setCurrentRow(int row);
    void selectAll();
    void clearSelection();
    void scrollToRow(int row);

    // Opens the context menu for `row` (-1: none) at `globalPos`, filled by whoever listens to
    // contextMenuAboutToShow; the menu deletes itself once closed. Returns it, or nullptr when
    // nobody gave it an entry.
    QMenu* showContextMenu(int row, const QPoint& globalPos);
    // Fills `menu` with the entries of row `row`'s context menu, without showing it: the menu,
    // and the actions a screen reader finds on the row's cells.
    void fillContextMenu(QMenu* menu, int row);
    // Counts the clears, so that whoever keeps row numbers can tell they went stale.
    quint64 generation() const { return generation_; }

  signals:
    // Before the context menu shows: add entries to `menu`; `row` is the row it is for, -1 none.
    void contextMenuAboutToShow(QMenu* menu, int row);
    // The copy key sequence was pressed.
    void copyRequested();
    void rowDoubleClicked(int row);
    void selectionChanged();
    void currentRowChanged(int row);

  protected:
    bool viewportEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;

  private:
    void updateRowHeight();
    void updateGeometries();
    void updateScrollRanges();
    int rowsInViewport() const;
    // Moves the current row; `extend` selects from the anchor to it, `keep` leaves the
    // selection alone, neither selects it alone.
    // `add` (with `extend`): the span joins the rows already selected, as Ctrl+Shift+click.
    void moveCurrent(int row, bool extend, bool keep, bool add = false);
    void setSelection(const RowSelection& selection);
    void setCurrent(int row);
    void updateRow(int row);
    void notifySelection();
    void showContextMenuAtCurrentRow();
    void drawFocusFrame(QPainter& painter, const QRect& rect, bool onHighlight) const;

    ReportListRows rows_;
    int columnCount_;
    int rowHeight_ = 1;
    int borderWidth_ = 0;
    QHeaderView* header_;

    struct BlockStart {
        int firstRow;
        ReportBlockSource source;
    };
    std::deque<BlockStart> blocks_;  // sorted by firstRow
    RowSelection selection_;
    bool selectedByRightClick_ = false;  // the selection is the row a right click picked alone
    int current_ = -1;
    int anchor_ = -1;
    quint64 generation_ = 0;
};

}  // namespace armilo::ui
