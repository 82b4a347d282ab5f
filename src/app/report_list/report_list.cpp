#include "report_list/report_list.h"

#include "report_list/report_list_accessible.h"
#include "shared/mode_name_text.h"

#include <QApplication>

#include <QAbstractTableModel>
#include <QAccessible>
#include <QContextMenuEvent>
#include <QHeaderView>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStyleOptionViewItem>
#include <QToolTip>
#include <QVarLengthArray>
#include <algorithm>
#include <cstdlib>
#include <limits>
#include <stdexcept>

namespace armilo::ui {

void ReportListRows::append(const QList<QStringList>& rows) {
    Store& store = *store_;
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
    if (chars > offsetLimit - store.chars.size() || cells > offsetLimit - store.cellEnds.size() ||
        static_cast<std::size_t>(rows.size()) > rowLimit - store.rowEnds.size())
        throw std::length_error("report list full");

    for (const QStringList& row : rows) {
        const qsizetype kept = std::min<qsizetype>(row.size(), cellsPerRow_);
        for (qsizetype i = 0; i < kept; ++i) {
            const QString& text = row[i];
            store.chars.insert(store.chars.end(), text.utf16(), text.utf16() + text.size());
            store.cellEnds.push_back(static_cast<std::uint32_t>(store.chars.size()));
        }
        store.rowEnds.push_back(static_cast<std::uint32_t>(store.cellEnds.size()));
    }
}

void ReportListRows::clear() {
    // A new store rather than a cleared one: the memory goes back, unless a copy still holds it.
    store_ = std::make_shared<Store>();
}

int ReportListRows::textCount(int row) const {
    if (row < 0 || row >= rowCount()) return 0;
    const auto r = static_cast<std::size_t>(row);
    const Store& store = *store_;
    return static_cast<int>(store.rowEnds[r] - (r == 0 ? 0 : store.rowEnds[r - 1]));
}

QString ReportListRows::text(int row, int index) const {
    if (row < 0 || row >= rowCount() || index < 0) return {};
    const Store& store = *store_;
    const auto r = static_cast<std::size_t>(row);
    const std::size_t firstCell = r == 0 ? 0 : store.rowEnds[r - 1];
    const std::size_t cell = firstCell + static_cast<std::size_t>(index);
    if (cell >= store.rowEnds[r]) return {};
    const std::size_t begin = cell == 0 ? 0 : store.cellEnds[cell - 1];
    const std::size_t end = store.cellEnds[cell];
    if (begin == end) return {};
    QString result(static_cast<qsizetype>(end - begin), Qt::Uninitialized);
    const auto from = store.chars.begin() + static_cast<std::ptrdiff_t>(begin);
    std::copy(from, from + static_cast<std::ptrdiff_t>(end - begin), result.begin());
    return result;
}

void ReportListRows::Utf8Texts(const Store& store, int row, std::vector<std::string>& texts) {
    if (row < 0 || static_cast<std::size_t>(row) >= store.rowEnds.size()) {
        texts.clear();
        return;
    }
    const auto r = static_cast<std::size_t>(row);
    const std::size_t firstCell = r == 0 ? 0 : store.rowEnds[r - 1];
    const std::size_t endCell = store.rowEnds[r];
    texts.resize(endCell - firstCell);
    for (std::size_t cell = firstCell; cell < endCell; ++cell) {
        std::string& out = texts[cell - firstCell];
        out.clear();
        const std::size_t end = store.cellEnds[cell];
        for (std::size_t i = cell == 0 ? 0 : store.cellEnds[cell - 1]; i < end; ++i) {
            char32_t c = store.chars[i];
            // A surrogate pair is one character; a lone surrogate becomes U+FFFD, as in Qt.
            if (c >= 0xD800 && c < 0xDC00 && i + 1 < end && store.chars[i + 1] >= 0xDC00 &&
                store.chars[i + 1] < 0xE000) {
                c = 0x10000 + ((c - 0xD800) << 10) + (store.chars[i + 1] - 0xDC00);
                ++i;
            } else if (c >= 0xD800 && c < 0xE000) {
                c = 0xFFFD;
            }
            if (c < 0x80) {
                out += static_cast<char>(c);
            } else if (c < 0x800) {
                out += static_cast<char>(0xC0 | (c >> 6));
                out += static_cast<char>(0x80 | (c & 0x3F));
            } else if (c < 0x10000) {
                out += static_cast<char>(0xE0 | (c >> 12));
                out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
                out += static_cast<char>(0x80 | (c & 0x3F));
            } else {
                out += static_cast<char>(0xF0 | (c >> 18));
                out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
                out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
                out += static_cast<char>(0x80 | (c & 0x3F));
            }
        }
    }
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

// Qt sizes each header section for its caption in bold, as a highlighted section draws it, and
// so loads a bold face this header never draws (it highlights nothing). Same size, own face.
class ReportListHeader : public QHeaderView {
  public:
    using QHeaderView::QHeaderView;

  protected:
    QSize sectionSizeFromContents(int logicalIndex) const override {
        ensurePolished();
        QStyleOptionHeader option;
        initStyleOption(&option);
        option.section = logicalIndex;
        option.text = model()->headerData(logicalIndex, orientation()).toString();
        return style()->sizeFromContents(QStyle::CT_HeaderSection, &option, QSize(), this);
    }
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
      header_(new ReportListHeader(Qt::Horizontal, this)) {
    InstallReportListAccessibility();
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

void ReportList::appendRows(const QList<QStringList>& subItems, const ReportBlockSource& source) {
    if (subItems.isEmpty()) return;
    const int first = rows_.rowCount();
    rows_.append(subItems);
    blocks_.push_back({first, source});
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
    // One event for the block, not one a cell: a screen reader asks for what it wants to read.
    if (QAccessible::isActive()) {
        QAccessibleTableModelChangeEvent inserted(this,
                                                  QAccessibleTableModelChangeEvent::RowsInserted);
        inserted.setFirstRow(first);
        inserted.setLastRow(rows_.rowCount() - 1);
        QAccessible::updateAccessibility(&inserted);
#if QT_VERSION < QT_VERSION_CHECK(6, 5, 0)
        // Qt 6.4's AT-SPI bridge drops table-model events; the block's first cell, announced as
        // a new child, tells a screen reader where the rows came.
        QAccessibleInterface* table = QAccessible::queryAccessibleInterface(this);
        QAccessibleTableInterface* cells = table ? table->tableInterface() : nullptr;
        if (QAccessibleInterface* cell = cells ? cells->cellAt(first, 1) : nullptr) {
            QAccessibleEvent created(cell, QAccessible::ObjectCreated);
            QAccessible::updateAccessibility(&created);
        }
#endif
    }
}

void ReportList::clear() {
    const bool hadSelection = !selection_.isEmpty();
    rows_.clear();
    blocks_.clear();
    selection_.clear();
    selectedByRightClick_ = false;
    current_ = -1;
    anchor_ = -1;
    ++generation_;
    updateScrollRanges();
    verticalScrollBar()->setValue(0);
    viewport()->update();
    if (QAccessible::isActive()) {
        QAccessibleTableModelChangeEvent reset(this, QAccessibleTableModelChangeEvent::ModelReset);
        QAccessible::updateAccessibility(&reset);
    }
    if (hadSelection) emit selectionChanged();
    emit currentRowChanged(-1);
}

QString ReportList::cell(int row, int column) const {
    // The first column never holds text; the stored texts start at the second.
    if (column < 1 || column >= columnCount_) return {};
    return rows_.text(row, column - 1);
}

QStringList ReportList::subItems(int row) const {
    QStringList texts;
    const int count = rows_.textCount(row);
    texts.reserve(count);
    for (int i = 0; i < count; ++i) texts.push_back(rows_.text(row, i));
    return texts;
}

QString ReportList::columnCaption(int column) const {
    return header_->model()->headerData(column, Qt::Horizontal).toString();
}

ReportBlock ReportList::blockOf(int row) const {
    if (row < 0 || row >= rowCount() || blocks_.empty()) return {};
    auto next =
        std::upper_bound(blocks_.begin(), blocks_.end(), row,
                         [](int value, const BlockStart& block) { return value < block.firstRow; });
    const BlockStart& block = *(next - 1);
    const int end = next == blocks_.end() ? rowCount() : next->firstRow;
    return {block.firstRow, end - block.firstRow, block.source};
}

QString ReportList::rowDescription(int row) const {
    QString text = blockOf(row).source.description;
    const ModeInBlock shown = modeOfRow(row);
    if (shown.mode == nullptr || !shown.mode->spelled) return text;
    const QString name = ModeNameLine(shown.mode->notes);
    if (name.isEmpty()) return text;
    if (!text.isEmpty()) text += tr(" ; ");
    return text + tr("mode %1 : %2").arg(QString::fromStdString(shown.mode->name), name);
}

ModeInBlock ReportList::modeOfRow(int row) const {
    if (row < 0 || row >= rowCount() || blocks_.empty()) return {};
    auto next =
        std::upper_bound(blocks_.begin(), blocks_.end(), row,
                         [](int value, const BlockStart& block) { return value < block.firstRow; });
    const BlockStart& block = *(next - 1);
    if (!block.source.modes) return {};
    const auto index = static_cast<std::size_t>((row - block.firstRow) / 2);
    if (index >= block.source.modes->size()) return {};
    return {&(*block.source.modes)[index], block.firstRow + 2 * static_cast<int>(index),
            static_cast<int>(index)};
}

QList<int> ReportList::rowsToExport(int row) const {
    QList<int> rows;
    if (!selectedByRightClick_) rows = selectedRows();
    if (!rows.isEmpty()) return rows;
    const ReportBlock block = blockOf(row);
    for (int r = block.firstRow; block.firstRow >= 0 && r < block.firstRow + block.rowCount; ++r)
        rows.push_back(r);
    return rows;
}

int ReportList::rowAt(const QPoint& point) const {
    if (point.y() < 0 || point.x() < 0 || point.x() >= header_->length() - header_->offset())
        return -1;
    const qint64 row = qint64{verticalScrollBar()->value()} + point.y() / rowHeight_;
    return row < rowCount() ? static_cast<int>(row) : -1;
}

QRect ReportList::rowRect(int row) const {
    const qint64 y = (qint64{row} - verticalScrollBar()->value()) * rowHeight_;
    const qint64 clamped = std::clamp<qint64>(y, -rowHeight_ - 1, viewport()->height() + 1);
    return {-header_->offset(), static_cast<int>(clamped), header_->length(), rowHeight_};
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
    if (event->matches(QKeySequence::SelectAll)) {
        selectAll();
        event->accept();
        return;
    }
    if (event->matches(QKeySequence::Copy)) {
        emit copyRequested();
        event->accept();
        return;
    }
    const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
    if (event->key() == Qt::Key_F10 && modifiers == Qt::ShiftModifier) {
        showContextMenuAtCurrentRow();
        event->accept();
        return;
    }
    const int last = rowCount() - 1;
    const int page = rowsInViewport();
    const int from = current_ < 0 ? -1 : current_;
    int target = -2;
    switch (event->key()) {
        case Qt::Key_Up:
            target = from < 0 ? 0 : from - 1;
            break;
        case Qt::Key_Down:
            target = from + 1;
            break;
        case Qt::Key_PageUp:
            target = from - page;
            break;
        case Qt::Key_PageDown:
            target = from < 0 ? page - 1 : from + page;
            break;
        case Qt::Key_Home:
            target = 0;
            break;
        case Qt::Key_End:
            target = last;
            break;
        case Qt::Key_Space:
            if (current_ >= 0) {
                RowSelection next = selection_;
                if (modifiers & Qt::ControlModifier)
                    next.toggle(current_);
                else
                    next.select(current_, current_);
                anchor_ = current_;
                setSelection(next);
            }
            event->accept();
            return;
        default:
            QAbstractScrollArea::keyPressEvent(event);
            return;
    }
    event->accept();
    if (last < 0) return;
    // A page key turns the page: the view moves as far as the current row, which keeps its
    // place on screen.
    if (event->key() == Qt::Key_PageUp || event->key() == Qt::Key_PageDown) {
        QScrollBar* bar = verticalScrollBar();
        bar->setValue(bar->value() + (event->key() == Qt::Key_PageUp ? -page : page));
    }
    const bool control = modifiers & Qt::ControlModifier;
    const bool shift = modifiers & Qt::ShiftModifier;
    moveCurrent(std::clamp(target, 0, last), shift, control && !shift, control && shift);
}

void ReportList::moveCurrent(int row, bool extend, bool keep, bool add) {
    if (row < 0 || row >= rowCount()) return;
    if (anchor_ < 0 || anchor_ >= rowCount()) anchor_ = current_ >= 0 ? current_ : row;
    if (!keep) {
        RowSelection next = extend && add ? selection_ : RowSelection{};
        if (extend) {
            next.select(anchor_, row);
        } else {
            next.select(row, row);
            anchor_ = row;
        }
        setSelection(next);
    }
    setCurrent(row);
    scrollToRow(row);
}

void ReportList::setCurrentRow(int row) {
    if (row < 0 || row >= rowCount()) return;
    anchor_ = row;
    moveCurrent(row, false, false);
}

void ReportList::selectAll() {
    if (rowCount() == 0) return;
    RowSelection all;
    all.select(0, rowCount() - 1);
    setSelection(all);
}

void ReportList::clearSelection() { setSelection({}); }

void ReportList::scrollToRow(int row) {
    if (row < 0 || row >= rowCount()) return;
    QScrollBar* bar = verticalScrollBar();
    const int shown = rowsInViewport();
    if (row < bar->value())
        bar->setValue(row);
    else if (row >= bar->value() + shown)
        bar->setValue(row - shown + 1);
}

void ReportList::setSelection(const RowSelection& selection) {
    selectedByRightClick_ = false;
    if (selection == selection_) return;
    selection_ = selection;
    // Selection changes are rare next to paints; the visible rows are few, so repaint them all.
    viewport()->update();
    notifySelection();
    emit selectionChanged();
}

void ReportList::notifySelection() {
    if (!QAccessible::isActive() || rowCount() == 0) return;
    // Sent from a cell: the AT-SPI bridge of Qt 6.4 reports a Selection event as the table's
    // selection-changed, and drops SelectionWithin.
    QAccessibleInterface* table = QAccessible::queryAccessibleInterface(this);
    QAccessibleTableInterface* cells = table ? table->tableInterface() : nullptr;
    const int row = selection_.isEmpty() ? std::max(0, current_) : selection_.runs().front().first;
    if (QAccessibleInterface* cell = cells ? cells->cellAt(row, 1) : nullptr) {
        QAccessibleEvent changed(cell, QAccessible::Selection);
        QAccessible::updateAccessibility(&changed);
    }
}

void ReportList::setCurrent(int row) {
    if (row == current_) return;
    const int before = current_;
    current_ = row;
    updateRow(before);
    updateRow(current_);
    if (hasFocus() && row >= 0 && QAccessible::isActive()) {
        if (QAccessibleInterface* table = QAccessible::queryAccessibleInterface(this)) {
            if (QAccessibleTableInterface* cells = table->tableInterface()) {
                if (QAccessibleInterface* cell = cells->cellAt(row, 1)) {
                    QAccessibleEvent focus(cell, QAccessible::Focus);
                    QAccessible::updateAccessibility(&focus);
                }
            }
        }
    }
    emit currentRowChanged(row);
}

void ReportList::updateRow(int row) {
    if (row < 0 || row >= rowCount()) return;
    const QRect rect = rowRect(row);
    if (rect.intersects(viewport()->rect())) viewport()->update(rect.adjusted(0, -1, 0, 1));
}

void ReportList::mousePressEvent(QMouseEvent* event) {
    const int row = rowAt(event->position().toPoint());
    const Qt::KeyboardModifiers modifiers = event->modifiers();
    if (event->button() == Qt::RightButton) {
        // A right click on a row outside the selection makes it the selection, as lists do; a
        // selection that only right clicks made is not one the user chose for the exports.
        if (row >= 0 && !selection_.contains(row)) {
            const bool chosen = !selection_.isEmpty() && !selectedByRightClick_;
            setCurrentRow(row);
            selectedByRightClick_ = !chosen;
        }
        event->accept();
        return;
    }
    if (event->button() != Qt::LeftButton) {
        QAbstractScrollArea::mousePressEvent(event);
        return;
    }
    event->accept();
    if (row < 0) {
        if (!(modifiers & (Qt::ControlModifier | Qt::ShiftModifier))) clearSelection();
        return;
    }
    if (modifiers & Qt::ShiftModifier) {
        if (anchor_ < 0 || anchor_ >= rowCount()) anchor_ = current_ >= 0 ? current_ : row;
        RowSelection next = (modifiers & Qt::ControlModifier) ? selection_ : RowSelection{};
        next.select(anchor_, row);
        setSelection(next);
    } else if (modifiers & Qt::ControlModifier) {
        RowSelection next = selection_;
        next.toggle(row);
        anchor_ = row;
        setSelection(next);
    } else {
        RowSelection only;
        only.select(row, row);
        anchor_ = row;
        setSelection(only);
    }
    setCurrent(row);
}

void ReportList::mouseMoveEvent(QMouseEvent* event) {
    // Dragging with the left button down stretches the selection from the anchor.
    if (!(event->buttons() & Qt::LeftButton) || (event->modifiers() & Qt::ControlModifier) ||
        anchor_ < 0 || rowCount() == 0) {
        QAbstractScrollArea::mouseMoveEvent(event);
        return;
    }
    const int y = std::clamp(event->position().toPoint().y(), 0, viewport()->height() - 1);
    const int row = std::min(rowCount() - 1, verticalScrollBar()->value() + y / rowHeight_);
    if (row == current_) return;
    RowSelection next;
    next.select(anchor_, row);
    setSelection(next);
    setCurrent(row);
    scrollToRow(row);
}

void ReportList::mouseReleaseEvent(QMouseEvent* event) {
    // The press did the selecting; the release only ends a drag.
    if (event->button() == Qt::LeftButton || event->button() == Qt::RightButton)
        event->accept();
    else
        QAbstractScrollArea::mouseReleaseEvent(event);
}

void ReportList::mouseDoubleClickEvent(QMouseEvent* event) {
    const int row = rowAt(event->position().toPoint());
    if (event->button() == Qt::LeftButton && row >= 0) {
        event->accept();
        emit rowDoubleClicked(row);
        return;
    }
    QAbstractScrollArea::mouseDoubleClickEvent(event);
}

void ReportList::contextMenuEvent(QContextMenuEvent* event) {
    event->accept();
    if (event->reason() == QContextMenuEvent::Mouse) {
        showContextMenu(rowAt(viewport()->mapFromGlobal(event->globalPos())), event->globalPos());
        return;
    }
    showContextMenuAtCurrentRow();
}

void ReportList::showContextMenuAtCurrentRow() {
    // From the keyboard: at the current row, not wherever the mouse pointer happens to be.
    const QRect place = current_ >= 0 ? rowRect(current_) : viewport()->rect();
    const QPoint inside(place.height(), place.height());
    showContextMenu(current_, viewport()->mapToGlobal(place.topLeft() + inside));
}

QMenu* ReportList::showContextMenu(int row, const QPoint& globalPos) {
    auto* menu = new QMenu(this);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    fillContextMenu(menu, row);
    if (menu->actions().isEmpty()) {
        delete menu;
        return nullptr;
    }
    menu->popup(globalPos);
    return menu;
}

void ReportList::fillContextMenu(QMenu* menu, int row) { emit contextMenuAboutToShow(menu, row); }

void ReportList::focusInEvent(QFocusEvent* event) {
    QAbstractScrollArea::focusInEvent(event);
    // As item views do: focus brings a current row, so the arrows start somewhere.
    if (current_ < 0 && rowCount() > 0)
        setCurrent(std::min(verticalScrollBar()->value(), rowCount() - 1));
    viewport()->update();
}

void ReportList::focusOutEvent(QFocusEvent* event) {
    QAbstractScrollArea::focusOutEvent(event);
    viewport()->update();
}

bool ReportList::viewportEvent(QEvent* event) {
    if (event->type() == QEvent::ToolTip) {
        auto* help = static_cast<QHelpEvent*>(event);
        const int row = rowAt(help->pos());
        const QString text = row >= 0 ? rowDescription(row) : QString();
        if (text.isEmpty())
            QToolTip::hideText();
        else
            QToolTip::showText(help->globalPos(), text, viewport(), rowRect(row));
        return true;
    }
    return QAbstractScrollArea::viewportEvent(event);
}

void ReportList::paintEvent(QPaintEvent* event) {
    const QRect dirty = event->rect();
    const int top = verticalScrollBar()->value();
    // Counted from the top row, so positions stay within the viewport whatever the row count.
    const int firstOffset = std::max(0, dirty.top()) / rowHeight_;
    const int lastOffset = static_cast<int>(std::min<qint64>(
        qint64{rows_.rowCount()} - 1 - top, std::max(0, dirty.bottom()) / rowHeight_));
    QPainter painter(viewport());
    if (firstOffset > lastOffset) {
        // Nothing to show: the focus frame goes round the empty space the rows will fill.
        if (hasFocus() && rowCount() == 0)
            drawFocusFrame(painter, viewport()->rect().adjusted(1, 1, -1, -1), false);
        return;
    }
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
    const QPalette::ColorGroup group = isActiveWindow() ? QPalette::Active : QPalette::Inactive;
    const QBrush highlight = palette().brush(group, QPalette::Highlight);
    const int rowWidth = header_->length() - header_->offset();
    for (int offset = firstOffset; offset <= lastOffset; ++offset) {
        const int y = offset * rowHeight_;
        const bool selected = selection_.contains(top + offset);
        // The whole row, empty cells and grid included, shows the palette's highlight.
        if (selected) painter.fillRect(QRect(0, y, rowWidth, rowHeight_), highlight);
        option.state.setFlag(QStyle::State_Selected, selected);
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

    // The focus frame around the current row, where the keys act.
    if (hasFocus() && current_ >= top && current_ - top >= firstOffset &&
        current_ - top <= lastOffset) {
        drawFocusFrame(painter,
                       QRect(0, (current_ - top) * rowHeight_, rowWidth, rowHeight_ - grid + 1),
                       selection_.contains(current_));
    }
}

void ReportList::drawFocusFrame(QPainter& painter, const QRect& rect, bool onHighlight) const {
    // A dotted line in the text's colour: the style's own focus frame all but vanishes on the
    // highlight, and a keyboard user must see where the keys act.
    const QPalette::ColorGroup group = isActiveWindow() ? QPalette::Active : QPalette::Inactive;
    QPen pen(palette().color(group, onHighlight ? QPalette::HighlightedText : QPalette::Text));
    pen.setStyle(Qt::DotLine);
    painter.save();
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(rect.adjusted(0, 0, -1, -1));
    painter.restore();
}

}  // namespace armilo::ui
