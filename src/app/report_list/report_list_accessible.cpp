// The report list as assistive technology sees it: a table with ten column headers, its rows
// and their cells, through Qt's table and cell interfaces.
//
// Children are the ten header cells first, then the cells row by row. Cell interfaces are made
// only when asked for and kept until the list is cleared, so a long list costs a screen reader
// nothing until it reads it.
//
// Qt's AT-SPI bridge asks cellAt(0, column) for a column's header and uses whatever cellAt
// gives without checking it (row and column extents), so cellAt never gives nothing: outside
// the rows it gives the column's header, outside the columns a cell that is nowhere.
#include "report_list/report_list_accessible.h"

#include <QAccessibleWidget>
#include <QHash>
#include <QHeaderView>
#include <QMenu>
#include <QPointer>
#include <QRegularExpression>
#include <QScrollBar>
#include <QStyle>
#include <algorithm>
#include <climits>
#include <memory>
#include <vector>

#include "report_list/report_list.h"

namespace armilo::ui {
namespace {

constexpr int kNowhere = -2;

// An entry's text as a reader says it: no mnemonic, no shortcut after a tab.
QString EntryName(const QAction* action) {
    QString text = action->text().section(QLatin1Char('\t'), 0, 0);
    text.remove(QRegularExpression(QStringLiteral("&(?!&)")));
    return text;
}

// The enabled entries of row `row`'s context menu, made as the menu is and never shown.
std::unique_ptr<QMenu> RowMenu(ReportList* list, int row) {
    auto menu = std::make_unique<QMenu>(list);
    list->fillContextMenu(menu.get(), row);
    return menu;
}

QList<QAction*> Entries(const QMenu& menu) {
    QList<QAction*> entries;
    for (QAction* action : menu.actions())
        if (!action->isSeparator() && action->isEnabled() && !action->menu()) entries << action;
    return entries;
}

// One cell, one column header when `row` is -1, or the cell that is nowhere (kNowhere). A row's
// cells offer its context menu's entries as actions, since a popup menu is not in the tree.
class ReportCellAccessible : public QAccessibleInterface,
                             public QAccessibleTableCellInterface,
                             public QAccessibleTextInterface,
                             public QAccessibleActionInterface {
  public:
    ReportCellAccessible(ReportList* list, int row, int column)
        : list_(list), row_(row), column_(column) {}

    bool isValid() const override {
        return list_ != nullptr && column_ >= 0 && column_ < list_->columnCount() && row_ >= -1 &&
               row_ < list_->rowCount();
    }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return list_ ? list_->window()->windowHandle() : nullptr; }
    QAccessibleInterface* parent() const override {
        return QAccessible::queryAccessibleInterface(list_.data());
    }
    QAccessibleInterface* child(int) const override { return nullptr; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessible::Role role() const override {
        return row_ < 0 ? QAccessible::ColumnHeader : QAccessible::Cell;
    }
    QString shownText() const {
        if (!isValid()) return {};
        return row_ < 0 ? list_->columnCaption(column_) : list_->cell(row_, column_);
    }
    QString text(QAccessible::Text t) const override {
        if (!isValid()) return {};
        if (t == QAccessible::Name) return shownText();
        if (t == QAccessible::Description && row_ >= 0) return list_->rowDescription(row_);
        return {};
    }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override {
        if (!isValid()) return {};
        int x = 0;
        for (int c = 0; c < column_; ++c) x += list_->columnWidth(c);
        // Where the row is, in view or not (rowRect keeps rows out of view just outside it).
        const int height = list_->rowHeight();
        const qint64 top =
            row_ < 0 ? -height : (qint64{row_} - list_->verticalScrollBar()->value()) * height;
        const QRect local(list_->rowRect(0).left() + x,
                          static_cast<int>(std::clamp<qint64>(top, INT_MIN / 2, INT_MAX / 2)),
                          list_->columnWidth(column_), height);
        return QRect(list_->viewport()->mapToGlobal(local.topLeft()), local.size());
    }
    QAccessible::State state() const override {
        QAccessible::State s;
        if (!isValid()) {
            s.invalid = true;
            return s;
        }
        s.readOnly = true;
        if (row_ < 0) return s;
        s.selectable = true;
        s.focusable = true;
        s.multiSelectable = true;
        s.extSelectable = true;
        s.selected = list_->isRowSelected(row_);
        s.focused = list_->hasFocus() && list_->currentRow() == row_ && column_ == 1;
        const QRect shown = list_->viewport()->rect();
        s.invisible = !list_->rowRect(row_).intersects(shown);
        s.offscreen = s.invisible;
        return s;
    }
    void* interface_cast(QAccessible::InterfaceType type) override {
        // A header is its column's cell above the rows, so a reader asks it like a cell.
        if (type == QAccessible::TableCellInterface)
            return static_cast<QAccessibleTableCellInterface*>(this);
        if (type == QAccessible::TextInterface && isValid())
            return static_cast<QAccessibleTextInterface*>(this);
        if (type == QAccessible::ActionInterface && isValid() && row_ >= 0)
            return static_cast<QAccessibleActionInterface*>(this);
        return nullptr;
    }

    // Actions: the row's menu entries, each run as the menu runs it.
    QStringList actionNames() const override {
        QStringList names;
        if (!isValid() || row_ < 0) return names;
        const auto menu = RowMenu(list_, row_);
        for (const QAction* action : Entries(*menu)) names << EntryName(action);
        return names;
    }
    void doAction(const QString& name) override {
        if (!isValid() || row_ < 0) return;
        std::unique_ptr<QMenu> menu = RowMenu(list_, row_);
        QAction* chosen = nullptr;
        for (QAction* action : Entries(*menu))
            if (EntryName(action) == name) chosen = action;
        if (chosen == nullptr) return;
        // The request is answered first: a dialog the entry opens may wait for the user. The
        // menu owns the entry's action, so it goes once the action ran.
        QMenu* kept = menu.release();
        QMetaObject::invokeMethod(
            kept,
            [kept, chosen] {
                chosen->trigger();
                kept->deleteLater();
            },
            Qt::QueuedConnection);
    }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

    bool isSelected() const override { return isValid() && list_->isRowSelected(row_); }
    QList<QAccessibleInterface*> columnHeaderCells() const override;
    QList<QAccessibleInterface*> rowHeaderCells() const override { return {}; }
    int columnIndex() const override { return column_; }
    int rowIndex() const override { return row_; }
    int columnExtent() const override { return 1; }
    int rowExtent() const override { return 1; }
    QAccessibleInterface* table() const override { return parent(); }

    // Text: the cell's text as shown, read only, with no caret and no selection.
    void selection(int, int* start, int* end) const override { *start = *end = 0; }
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    QString text(int start, int end) const override {
        const QString all = shownText();
        start = std::clamp(start, 0, static_cast<int>(all.size()));
        end = end < 0 ? static_cast<int>(all.size())
                      : std::clamp(end, start, static_cast<int>(all.size()));
        return all.mid(start, end - start);
    }
    int characterCount() const override { return static_cast<int>(shownText().size()); }
    QRect characterRect(int offset) const override {
        const QString all = shownText();
        if (offset < 0 || offset >= all.size()) return {};
        const QFontMetrics metrics = list_->fontMetrics();
        const QRect cell = rect();
        const int left = cell.left() + textMargin() + metrics.horizontalAdvance(all.left(offset));
        return QRect(left, cell.top(), metrics.horizontalAdvance(all.at(offset)), cell.height());
    }
    int offsetAtPoint(const QPoint& point) const override {
        const QString all = shownText();
        const QRect cell = rect();
        if (!cell.contains(point)) return -1;
        const QFontMetrics metrics = list_->fontMetrics();
        int left = cell.left() + textMargin();
        for (int i = 0; i < all.size(); ++i) {
            left += metrics.horizontalAdvance(all.at(i));
            if (point.x() < left) return i;
        }
        return -1;
    }
    void scrollToSubstring(int, int) override {}
    QString attributes(int offset, int* start, int* end) const override {
        *start = 0;
        *end = offset < 0 ? 0 : characterCount();
        return {};
    }

  private:
    // Where the item style starts a cell's text.
    int textMargin() const { return list_->style()->pixelMetric(QStyle::PM_FocusFrameHMargin) + 1; }

    QPointer<ReportList> list_;
    int row_;
    int column_;
};

class ReportListAccessible : public QAccessibleWidget, public QAccessibleTableInterface {
  public:
    explicit ReportListAccessible(ReportList* list)
        : QAccessibleWidget(list, QAccessible::Table), generation_(list->generation()) {}
    ~ReportListAccessible() override { dropCells(); }

    ReportList* list() const { return static_cast<ReportList*>(widget()); }

    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::TableInterface)
            return static_cast<QAccessibleTableInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QString text(QAccessible::Text t) const override {
        return QAccessibleWidget::text(t);  // name and description as the widget was given them
    }

    int childCount() const override { return (list()->rowCount() + 1) * list()->columnCount(); }
    QAccessibleInterface* child(int index) const override {
        const int columns = list()->columnCount();
        if (index < 0 || columns == 0) return nullptr;
        return cellOrHeader(index / columns - 1, index % columns);
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        if (child == nullptr || !child->isValid()) return -1;
        const QAccessibleTableCellInterface* cell =
            const_cast<QAccessibleInterface*>(child)->tableCellInterface();
        if (cell != nullptr)
            return (cell->rowIndex() + 1) * list()->columnCount() + cell->columnIndex();
        if (child->role() == QAccessible::ColumnHeader) {
            const QString name = child->text(QAccessible::Name);
            for (int c = 0; c < list()->columnCount(); ++c)
                if (list()->columnCaption(c) == name) return c;
        }
        return -1;
    }
    QAccessibleInterface* childAt(int x, int y) const override {
        const QPoint local = list()->viewport()->mapFromGlobal(QPoint(x, y));
        const int row = list()->rowAt(local);
        if (row < 0) return nullptr;
        int left = -list()->horizontalScrollBar()->value();
        for (int c = 0; c < list()->columnCount(); ++c) {
            left += list()->columnWidth(c);
            if (local.x() < left) return cellAt(row, c);
        }
        return nullptr;
    }
    // The focused cell holds the focus, not the table as well: one focused object at a time.
    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        if (focusChild() != nullptr) s.focused = false;
        return s;
    }
    QAccessibleInterface* focusChild() const override {
        if (!list()->hasFocus() || list()->currentRow() < 0) return nullptr;
        return cellAt(list()->currentRow(), 1);
    }

    // Table.
    QAccessibleInterface* caption() const override { return nullptr; }
    QAccessibleInterface* summary() const override { return nullptr; }
    QAccessibleInterface* cellAt(int row, int column) const override {
        if (column < 0 || column >= list()->columnCount()) return nowhere();
        if (row < 0 || row >= list()->rowCount()) return cellOrHeader(-1, column);
        return cellOrHeader(row, column);
    }
    int selectedCellCount() const override {
        return list()->selection().count() * list()->columnCount();
    }
    QList<QAccessibleInterface*> selectedCells() const override {
        QList<QAccessibleInterface*> cells;
        for (int row : list()->selectedRows())
            for (int c = 0; c < list()->columnCount(); ++c) cells.push_back(cellAt(row, c));
        return cells;
    }
    QString columnDescription(int column) const override { return list()->columnCaption(column); }
    QString rowDescription(int row) const override { return list()->rowDescription(row); }
    int selectedColumnCount() const override { return 0; }
    int selectedRowCount() const override { return list()->selection().count(); }
    int columnCount() const override { return list()->columnCount(); }
    int rowCount() const override { return list()->rowCount(); }
    QList<int> selectedColumns() const override { return {}; }
    QList<int> selectedRows() const override { return list()->selectedRows(); }
    bool isColumnSelected(int) const override { return false; }
    bool isRowSelected(int row) const override { return list()->isRowSelected(row); }
    bool selectRow(int row) override {
        if (row < 0 || row >= list()->rowCount()) return false;
        list()->setCurrentRow(row);
        return true;
    }
    bool selectColumn(int) override { return false; }
    bool unselectRow(int row) override {
        if (!list()->isRowSelected(row)) return false;
        list()->clearSelection();
        return true;
    }
    bool unselectColumn(int) override { return false; }
    void modelChange(QAccessibleTableModelChangeEvent* event) override {
        // Rows are only appended or all removed: appended rows need nothing here.
        if (event->modelChangeType() == QAccessibleTableModelChangeEvent::ModelReset) dropCells();
    }

  private:
    QAccessibleInterface* cellOrHeader(int row, int column) const {
        if (column < 0 || column >= list()->columnCount() || row < -1 || row >= list()->rowCount())
            return nullptr;
        // Rows of a cleared list are gone; so are the cells made for them.
        if (generation_ != list()->generation()) {
            dropCells();
            generation_ = list()->generation();
        }
        const qint64 key = qint64{row + 1} * list()->columnCount() + column;
        if (const auto found = cells_.constFind(key); found != cells_.constEnd())
            return QAccessible::accessibleInterface(*found);
        auto* cell = new ReportCellAccessible(list(), row, column);
        cells_.insert(key, QAccessible::registerAccessibleInterface(cell));
        return cell;
    }
    QAccessibleInterface* nowhere() const {
        // Kept with the cells, under a key no cell has.
        if (generation_ != list()->generation()) {
            dropCells();
            generation_ = list()->generation();
        }
        if (const auto found = cells_.constFind(-1); found != cells_.constEnd())
            return QAccessible::accessibleInterface(*found);
        auto* cell = new ReportCellAccessible(list(), kNowhere, -1);
        cells_.insert(-1, QAccessible::registerAccessibleInterface(cell));
        return cell;
    }
    void dropCells() const {
        for (QAccessible::Id id : std::as_const(cells_)) QAccessible::deleteAccessibleInterface(id);
        cells_.clear();
    }

    mutable QHash<qint64, QAccessible::Id> cells_;
    mutable quint64 generation_;
};

QList<QAccessibleInterface*> ReportCellAccessible::columnHeaderCells() const {
    if (!isValid()) return {};  // the header's own header is itself
    QAccessibleInterface* table = parent();
    if (table == nullptr) return {};
    return {table->child(column_)};
}

QAccessibleInterface* ReportListFactory(const QString& className, QObject* object) {
    // Asked once a class up the hierarchy; answering for the list's own class is enough.
    auto* list = qobject_cast<ReportList*>(object);
    if (list == nullptr || className != QLatin1String(list->metaObject()->className()))
        return nullptr;
    return new ReportListAccessible(list);
}

}  // namespace

void InstallReportListAccessibility() {
    static const bool installed = [] {
        QAccessible::installFactory(&ReportListFactory);
        return true;
    }();
    (void)installed;
}

}  // namespace armilo::ui
