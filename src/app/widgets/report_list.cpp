#include "widgets/report_list.h"

#include <QApplication>

#include <QAbstractTableModel>
#include <QHeaderView>
#include <QKeyEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStyleOptionViewItem>
#include <QVarLengthArray>
#include <algorithm>
#include <cstdlib>
#include <limits>
#include <stdexcept>

namespace armilo::ui {

void ReportListRows::append(const QList<QStringList>& rows) {
    std::size_t cells = 0;
    std::size_t chars = 0;
    for (const QStringList& row : rows) {
        const qsizetype kept = std::min<qsizetype>(row.size(), cellsPerRow_);
        cells += static_cast<std::size_t>(kept);
        for (qsizetype i = 0; i < kept; ++i) chars += static_cast<std::size_t>(row[i].size());
    }
    // Offsets are 32 bits wide and the row count an int: refuse a block that would wrap them.
    constexpr std::size_t offsetLimit = std::numeric_limits<std::uint32_t>::max();
    constexpr auto rowLimit = static_cast<std::size_t>(std::numeric_limits<int>::max());
    if (chars > offsetLimit - chars_.size() || cells > offsetLimit - cellEnds_.size() ||
        static_cast<std::size_t>(rows.size()) > rowLimit - rowEnds_.size())
        throw std::length_error("report list full");

    for (const QStringList& row : rows) {
        const qsizetype kept = std::min<qsizetype>(row.size(), cellsPerRow_);
        for (qsizetype i = 0; i < kept; ++i) {
            const QString& text = row[i];
            chars_.insert(chars_.end(), text.utf16(), text.utf16() + text.size());
            cellEnds_.push_back(static_cast<std::uint32_t>(chars_.size()));
        }
        rowEnds_.push_back(static_cast<std::uint32_t>(cellEnds_.size()));
    }
}

QString ReportListRows::text(int row, int index) const {
    if (row < 0 || row >= rowCount() || index < 0) return {};
    const auto r = static_cast<std::size_t>(row);
    const std::size_t firstCell = r == 0 ? 0 : rowEnds_[r - 1];
    const std::size_t cell = firstCell + static_cast<std::size_t>(index);
    if (cell >= rowEnds_[r]) return {};
    const std::size_t begin = cell == 0 ? 0 : cellEnds_[cell - 1];
    const std::size_t end = cellEnds_[cell];
    if (begin == end) return {};
    QString result(static_cast<qsizetype>(end - begin), Qt::Uninitialized);
    const auto from = chars_.begin() + static_cast<std::ptrdiff_t>(begin);
    std::copy(from, from + static_cast<std::ptrdiff_t>(end - begin), result.begin());
    return result;
}

namespace {

// Captions for the header; the header needs a model, and one without rows costs it nothing.
class ReportListCaptions : public QAbstractTableModel {
  public:
    ReportListCaptions(QStringList captions, QObject* parent)
        : QAbstractTableModel(parent), captions_(std::move(captions)) {}

    int rowCount(const QModelIndex& = {}) const override { return 0; }
    int columnCount(const QModelIndex& parent = {}) const override {
        return parent.isValid() ? 0 : static_cast<int>(captions_.size());
    }
    QVariant data(const QModelIndex&, int) const override { return {}; }
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override {
        if (orientation != Qt::Horizontal || role != Qt::DisplayRole) return {};
        if (section < 0 || section >= captions_.size()) return {};
        return captions_[section];
    }

  private:
    QStringList captions_;
};

QStringList CaptionsOf(const QList<ReportList::Column>& columns) {
    QStringList captions;
    for (const auto& column : columns) captions << column.caption;
    return captions;
}

}  // namespace

ReportList::ReportList(const QList<Column>& columns, QWidget* parent)
    : QAbstractScrollArea(parent),
      rows_(std::max(0, static_cast<int>(columns.size()) - 1)),
      columnCount_(static_cast<int>(columns.size())),
      header_(new QHeaderView(Qt::Horizontal, this)) {
    setFocusPolicy(Qt::StrongFocus);
    setBackgroundRole(QPalette::Base);  // what the border shows, as the rows do
    // The list keeps the toolkit's own colours (grid, header, frame) whatever its parent paints.
    QPalette own = QApplication::palette(this);
    own.setResolveMask(~QPalette::ResolveMask(0));
    setPalette(own);

    header_->setModel(new ReportListCaptions(CaptionsOf(columns), this));
    header_->setSectionsClickable(false);
    header_->setSectionsMovable(false);
    header_->setHighlightSections(false);
    header_->setSortIndicatorShown(false);
    header_->setStretchLastSection(false);
    header_->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    header_->setMinimumSectionSize(1);
    for (int i = 0; i < columnCount_; ++i) header_->resizeSection(i, columns[i].width);
    connect(header_, &QHeaderView::sectionResized, this, [this] {
        updateScrollRanges();
        viewport()->update();
    });
    connect(header_, &QHeaderView::geometriesChanged, this, [this] { updateGeometries(); });

    updateRowHeight();
    updateGeometries();
}

ReportList::~ReportList() {
    // The base destructor deletes the header, whose signals must not reach a half-destroyed list.
    header_->disconnect(this);
}

void ReportList::appendRows(const QList<QStringList>& subItems) {
    if (subItems.isEmpty()) return;
    const int first = rows_.rowCount();
    rows_.append(subItems);
    updateScrollRanges();
    // A block that starts below the rows on show is scrolled up to the top; one that starts in
    // view leaves the list where it is.
    QScrollBar* vertical = verticalScrollBar();
    if (first >= vertical->value() + rowsInViewport()) vertical->setValue(first);
    // The new rows come after every row on show, so at most the space below them needs paint.
    const int fromTop = first - verticalScrollBar()->value();
    if (fromTop >= 0 && fromTop <= viewport()->height() / rowHeight_) {
        const int y = fromTop * rowHeight_;
        viewport()->update(0, y, viewport()->width(), viewport()->height() - y);
    }
}

QString ReportList::cell(int row, int column) const {
    // The first column never holds text; the stored texts start at the second.
    if (column < 1 || column >= columnCount_) return {};
    return rows_.text(row, column - 1);
}

int ReportList::columnWidth(int column) const { return header_->sectionSize(column); }

const QAbstractItemModel* ReportList::model() const { return header_->model(); }

void ReportList::setBorderWidth(int pixels) {
    // Viewport margins rather than a style sheet: a style sheet costs the whole window a slower
    // first frame. The margins show the list's own background, filled below.
    borderWidth_ = std::max(0, pixels);
    setAutoFillBackground(borderWidth_ > 0);
    updateGeometries();
}

void ReportList::updateRowHeight() {
    // One line of the list's text and the grid line under it.
    rowHeight_ = std::max(1, fontMetrics().height() + 1);
}

int ReportList::rowsInViewport() const { return std::max(1, viewport()->height() / rowHeight_); }

void ReportList::updateGeometries() {
    const int headerHeight =
        header_->isHidden() ? 0 : std::max(header_->minimumHeight(), header_->sizeHint().height());
    // Lays the viewport out again, and this function with it, only when the margins changed.
    const int b = borderWidth_;
    const QMargins margins(b, headerHeight + b, b, b);
    if (viewportMargins() != margins) setViewportMargins(margins);
    const QRect area = viewport()->geometry();
    header_->setGeometry(area.left(), area.top() - headerHeight, area.width(), headerHeight);
    updateScrollRanges();
}

void ReportList::updateScrollRanges() {
    // A scroll bar that comes or goes resizes the viewport; the ranges then follow its new size.
    for (int pass = 0; pass < 3; ++pass) {
        const QSize size = viewport()->size();
        // Vertical steps are whole rows, as in a table view, so the top row is never cut.
        const int shown = rowsInViewport();
        QScrollBar* vertical = verticalScrollBar();
        vertical->setRange(0, std::max(0, rows_.rowCount() - shown));
        vertical->setSingleStep(1);
        vertical->setPageStep(shown);

        QScrollBar* horizontal = horizontalScrollBar();
        horizontal->setRange(0, std::max(0, header_->length() - size.width()));
        horizontal->setSingleStep(std::max(2, fontMetrics().averageCharWidth() * 3));
        horizontal->setPageStep(std::max(1, size.width()));
        if (viewport()->size() == size) break;
    }
}

void ReportList::scrollContentsBy(int dx, int dy) {
    if (dx != 0) header_->setOffset(horizontalScrollBar()->value());
    if (dy != 0 && dx == 0 && std::abs(dy) < rowsInViewport())
        viewport()->scroll(0, dy * rowHeight_);
    else
        viewport()->update();
}

void ReportList::resizeEvent(QResizeEvent* event) {
    QAbstractScrollArea::resizeEvent(event);
    updateGeometries();
}

void ReportList::changeEvent(QEvent* event) {
    QAbstractScrollArea::changeEvent(event);
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange) {
        updateRowHeight();
        updateGeometries();
        viewport()->update();
    }
}

void ReportList::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
        case Qt::Key_Home:
            verticalScrollBar()->triggerAction(QAbstractSlider::SliderToMinimum);
            event->accept();
            return;
        case Qt::Key_End:
            verticalScrollBar()->triggerAction(QAbstractSlider::SliderToMaximum);
            event->accept();
            return;
        default:
            QAbstractScrollArea::keyPressEvent(event);
    }
}

void ReportList::paintEvent(QPaintEvent* event) {
    const QRect dirty = event->rect();
    const int top = verticalScrollBar()->value();
    // Counted from the top row, so positions stay within the viewport whatever the row count.
    const int firstOffset = std::max(0, dirty.top()) / rowHeight_;
    const int lastOffset = static_cast<int>(std::min<qint64>(
        qint64{rows_.rowCount()} - 1 - top, std::max(0, dirty.bottom()) / rowHeight_));
    if (firstOffset > lastOffset) return;

    QPainter painter(viewport());
    QStyleOptionViewItem option;
    option.initFrom(this);
    option.state &= ~(QStyle::State_HasFocus | QStyle::State_MouseOver);
    option.font = font();
    option.fontMetrics = fontMetrics();
    option.displayAlignment = Qt::AlignLeft | Qt::AlignVCenter;
    option.textElideMode = Qt::ElideRight;
    option.features = QStyleOptionViewItem::HasDisplay;
    option.widget = this;

    constexpr int grid = 1;
    QVarLengthArray<int, 16> lefts;
    QVarLengthArray<int, 16> widths;
    for (int column = 0; column < columnCount_; ++column) {
        lefts.push_back(header_->sectionViewportPosition(column));
        widths.push_back(header_->sectionSize(column));
    }
    for (int offset = firstOffset; offset <= lastOffset; ++offset) {
        const int y = offset * rowHeight_;
        for (int column = 1; column < columnCount_; ++column) {
            const int x = lefts[column];
            if (x > dirty.right() || x + widths[column] <= dirty.left()) continue;
            option.text = cell(top + offset, column);
            if (option.text.isEmpty()) continue;
            option.rect = QRect(x, y, widths[column] - grid, rowHeight_ - grid);
            style()->drawControl(QStyle::CE_ItemViewItem, &option, &painter, this);
        }
    }

    // Grid lines on the right and lower edge of each cell, over the cells' area only.
    const int hint = style()->styleHint(QStyle::SH_Table_GridLineColor, &option, this);
    painter.setPen(QPen(QColor::fromRgba(static_cast<QRgb>(hint)), grid));
    const int right = std::min(dirty.right(), header_->length() - header_->offset() - 1);
    const int bottom = std::min(dirty.bottom(), (lastOffset + 1) * rowHeight_ - grid);
    for (int offset = firstOffset; offset <= lastOffset; ++offset) {
        const int y = (offset + 1) * rowHeight_ - grid;
        painter.drawLine(dirty.left(), y, right, y);
    }
    for (int column = 0; column < columnCount_; ++column) {
        const int x = lefts[column] + widths[column] - grid;
        if (x < dirty.left() || x > dirty.right()) continue;
        painter.drawLine(x, dirty.top(), x, bottom);
    }
}

}  // namespace armilo::ui
