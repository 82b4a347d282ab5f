// A report list that only grows: rows under ten fixed column headers, each row's first cell
// left empty and its texts filling the columns from the second on.
//
// The view is our own: rows have one height and are only ever appended, so a row's place is its
// number times that height and an append costs the same however many rows are already there.
// (A table view keeps one header section per row and re-adds all their positions on every
// insertion.)
#pragma once

#include <QAbstractScrollArea>
#include <QList>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <deque>

class QAbstractItemModel;
class QHeaderView;

namespace armilo::ui {

// The rows' texts, end to end in one store: a few bytes a cell instead of a string each.
class ReportListRows {
  public:
    // Keeps at most `cellsPerRow` texts of each row: the list has no column for the others.
    explicit ReportListRows(int cellsPerRow) : cellsPerRow_(cellsPerRow) {}

    // Throws std::length_error, appending nothing, if the block would overflow the store.
    void append(const QList<QStringList>& rows);
    int rowCount() const { return static_cast<int>(rowEnds_.size()); }
    // Text `index` of row `row`; empty past the row's texts or outside the store.
    QString text(int row, int index) const;

  private:
    int cellsPerRow_;
    // Deques grow by blocks and never move what they hold, so no append copies the earlier rows.
    std::deque<char16_t> chars_;
    std::deque<std::uint32_t> cellEnds_;  // end of each cell in chars_
    std::deque<std::uint32_t> rowEnds_;   // end of each row's cells in cellEnds_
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

    void appendRows(const QList<QStringList>& subItems);
    int rowCount() const { return rows_.rowCount(); }
    QString cell(int row, int column) const;
    // Blank space between the frame and the headers and rows, in the list's own colour.
    void setBorderWidth(int pixels);

    int rowHeight() const { return rowHeight_; }
    int columnWidth(int column) const;
    // The column captions, as header data; the rows are not in it.
    const QAbstractItemModel* model() const;

  protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;

  private:
    void updateRowHeight();
    void updateGeometries();
    void updateScrollRanges();
    int rowsInViewport() const;

    ReportListRows rows_;
    int columnCount_;
    int rowHeight_ = 1;
    int borderWidth_ = 0;
    QHeaderView* header_;
};

}  // namespace armilo::ui
