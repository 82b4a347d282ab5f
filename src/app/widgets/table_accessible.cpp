#include "widgets/table_accessible.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QAccessibleWidget>
#include <QHash>
#include <QHeaderView>
#include <QPointer>
#include <QTableView>

namespace armilo::ui {
namespace {

const QString kHolderName = QStringLiteral("armiloCellActions");

// Keeps a view's actions with the view, for the interfaces made later.
class ActionsHolder : public QObject {
  public:
    ActionsHolder(QTableView* view, CellActions given) : QObject(view), actions(std::move(given)) {
        setObjectName(kHolderName);
    }
    CellActions actions;
};

const CellActions* ActionsOf(const QTableView* view) {
    const auto* holder =
        view == nullptr ? nullptr
                        : view->findChild<ActionsHolder*>(kHolderName, Qt::FindDirectChildrenOnly);
    return holder != nullptr ? &holder->actions : nullptr;
}

// A cell (row, column) of the model; row -1 is the column headers' row, column -1 the vertical
// headers' column (hidden here, but counted as Qt counts it).
class CellAccessible : public QAccessibleInterface,
                       public QAccessibleTableCellInterface,
                       public QAccessibleActionInterface {
  public:
    CellAccessible(QTableView* view, int row, int column)
        : view_(view), row_(row), column_(column) {}

    bool isValid() const override {
        return view_ && view_->model() && row_ >= -1 && row_ < view_->model()->rowCount() &&
               column_ >= -1 && column_ < view_->model()->columnCount();
    }
    QModelIndex index() const {
        return isValid() && row_ >= 0 && column_ >= 0 ? view_->model()->index(row_, column_)
                                                      : QModelIndex();
    }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return view_ ? view_->window()->windowHandle() : nullptr; }
    QAccessibleInterface* parent() const override {
        return QAccessible::queryAccessibleInterface(view_.data());
    }
    QAccessibleInterface* child(int) const override { return nullptr; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessible::Role role() const override {
        if (row_ < 0) return QAccessible::ColumnHeader;
        return column_ < 0 ? QAccessible::RowHeader : QAccessible::Cell;
    }
    QString text(QAccessible::Text t) const override {
        if (!isValid() || t != QAccessible::Name) return {};
        if (row_ < 0) {
            return column_ < 0 ? QString()
                               : view_->model()->headerData(column_, Qt::Horizontal).toString();
        }
        if (column_ < 0) return {};
        const QVariant spoken = index().data(Qt::AccessibleTextRole);
        return spoken.isValid() ? spoken.toString() : index().data(Qt::DisplayRole).toString();
    }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override {
        if (!isValid()) return {};
        QRect local;
        QWidget* in = view_->viewport();
        if (row_ < 0 && column_ >= 0) {
            QHeaderView* header = view_->horizontalHeader();
            in = header;
            local = QRect(header->sectionViewportPosition(column_), 0, header->sectionSize(column_),
                          header->height());
        } else if (row_ >= 0 && column_ >= 0) {
            local = view_->visualRect(index());
        }
        return QRect(in->mapToGlobal(local.topLeft()), local.size());
    }
    QAccessible::State state() const override {
        QAccessible::State s;
        if (!isValid()) {
            s.invalid = true;
            return s;
        }
        s.readOnly = true;
        if (row_ < 0 || column_ < 0) {
            s.invisible = column_ < 0 || !view_->horizontalHeader()->isVisible();
            return s;
        }
        const QModelIndex here = index();
        s.selectable = true;
        s.focusable = true;
        s.selected =
            view_->selectionModel() != nullptr && view_->selectionModel()->isSelected(here);
        s.focused = view_->hasFocus() && view_->currentIndex() == here;
        s.invisible = !view_->visualRect(here).intersects(view_->viewport()->rect());
        s.offscreen = s.invisible;
        return s;
    }
    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::TableCellInterface)
            return static_cast<QAccessibleTableCellInterface*>(this);
        if (type == QAccessible::ActionInterface)
            return static_cast<QAccessibleActionInterface*>(this);
        return nullptr;
    }

    // Table cell.
    bool isSelected() const override { return state().selected; }
    QList<QAccessibleInterface*> columnHeaderCells() const override {
        QAccessibleInterface* table = parent();
        if (table == nullptr || row_ < 0 || column_ < 0) return {};
        return {table->tableInterface()->cellAt(-1, column_)};
    }
    QList<QAccessibleInterface*> rowHeaderCells() const override { return {}; }
    int columnIndex() const override { return column_; }
    int rowIndex() const override { return row_; }
    int columnExtent() const override { return 1; }
    int rowExtent() const override { return 1; }
    QAccessibleInterface* table() const override { return parent(); }

    // Actions.
    QStringList actionNames() const override {
        const CellActions* actions = ActionsOf(view_);
        const QModelIndex here = index();
        return actions != nullptr && actions->names && here.isValid() ? actions->names(here)
                                                                      : QStringList();
    }
    void doAction(const QString& name) override {
        if (!actionNames().contains(name)) return;
        // The request is answered first: what the action opens may wait for the user.
        QMetaObject::invokeMethod(
            view_.data(),
            [view = view_, index = QPersistentModelIndex(index()), name] {
                const CellActions* actions = ActionsOf(view);
                if (actions != nullptr && actions->run && index.isValid())
                    actions->run(index, name);
            },
            Qt::QueuedConnection);
    }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

  private:
    QPointer<QTableView> view_;
    int row_;
    int column_;
};

class TableAccessible : public QAccessibleWidget, public QAccessibleTableInterface {
  public:
    explicit TableAccessible(QTableView* view) : QAccessibleWidget(view, QAccessible::Table) {}
    ~TableAccessible() override {
        for (QAccessible::Id id : std::as_const(cells_)) QAccessible::deleteAccessibleInterface(id);
    }

    QTableView* view() const { return static_cast<QTableView*>(widget()); }
    int rows() const { return view()->model() ? view()->model()->rowCount() : 0; }
    int columns() const { return view()->model() ? view()->model()->columnCount() : 0; }

    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::TableInterface)
            return static_cast<QAccessibleTableInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    int childCount() const override { return (rows() + 1) * (columns() + 1); }
    QAccessibleInterface* child(int index) const override {
        if (index < 0 || index >= childCount()) return nullptr;
        return cell(index / (columns() + 1) - 1, index % (columns() + 1) - 1);
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        if (child == nullptr || !child->isValid()) return -1;
        auto* cellOf = const_cast<QAccessibleInterface*>(child)->tableCellInterface();
        if (cellOf == nullptr || cellOf->table() != this) return -1;
        return (cellOf->rowIndex() + 1) * (columns() + 1) + cellOf->columnIndex() + 1;
    }
    QAccessibleInterface* childAt(int x, int y) const override {
        const QModelIndex at = view()->indexAt(view()->viewport()->mapFromGlobal(QPoint(x, y)));
        return at.isValid() ? cell(at.row(), at.column()) : nullptr;
    }
    QAccessibleInterface* focusChild() const override {
        const QModelIndex current = view()->currentIndex();
        if (!view()->hasFocus() || !current.isValid()) return nullptr;
        return cell(current.row(), current.column());
    }
    // The focused cell holds the focus, not the table as well.
    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        if (focusChild() != nullptr) s.focused = false;
        return s;
    }

    // Table. The AT-SPI bridge asks cellAt(-1, column) for no header and uses whatever comes
    // without checking it, so cellAt never gives nothing: outside the rows, the column's header.
    QAccessibleInterface* caption() const override { return nullptr; }
    QAccessibleInterface* summary() const override { return nullptr; }
    QAccessibleInterface* cellAt(int row, int column) const override {
        if (row < 0 || row >= rows()) row = -1;
        if (column < 0 || column >= columns()) column = -1;
        return cell(row, column);
    }
    int selectedCellCount() const override { return static_cast<int>(selected().size()); }
    QList<QAccessibleInterface*> selectedCells() const override {
        QList<QAccessibleInterface*> cells;
        for (const QModelIndex& index : selected()) cells << cell(index.row(), index.column());
        return cells;
    }
    QString columnDescription(int column) const override {
        return view()->model() ? view()->model()->headerData(column, Qt::Horizontal).toString()
                               : QString();
    }
    QString rowDescription(int) const override { return {}; }
    int selectedColumnCount() const override { return 0; }
    int selectedRowCount() const override { return static_cast<int>(selectedRows().size()); }
    int columnCount() const override { return columns(); }
    int rowCount() const override { return rows(); }
    QList<int> selectedColumns() const override { return {}; }
    QList<int> selectedRows() const override {
        QList<int> found;
        if (view()->selectionModel() == nullptr) return found;
        for (const QModelIndex& index : view()->selectionModel()->selectedRows())
            found << index.row();
        return found;
    }
    bool isColumnSelected(int) const override { return false; }
    bool isRowSelected(int row) const override {
        return view()->selectionModel() != nullptr &&
               view()->selectionModel()->isRowSelected(row, QModelIndex());
    }
    bool selectRow(int row) override {
        if (row < 0 || row >= rows()) return false;
        view()->selectRow(row);
        return true;
    }
    bool selectColumn(int) override { return false; }
    bool unselectRow(int) override { return false; }
    bool unselectColumn(int) override { return false; }
    void modelChange(QAccessibleTableModelChangeEvent*) override {}

  private:
    QModelIndexList selected() const {
        return view()->selectionModel() != nullptr ? view()->selectionModel()->selectedIndexes()
                                                   : QModelIndexList();
    }
    // Made when first asked for and kept with the table; a cell reads the model as it stands.
    QAccessibleInterface* cell(int row, int column) const {
        const qint64 key = (qint64{row} + 1) << 32 | static_cast<quint32>(column + 1);
        if (const auto found = cells_.constFind(key); found != cells_.constEnd())
            return QAccessible::accessibleInterface(*found);
        auto* made = new CellAccessible(view(), row, column);
        cells_.insert(key, QAccessible::registerAccessibleInterface(made));
        return made;
    }

    mutable QHash<qint64, QAccessible::Id> cells_;
};

QAccessibleInterface* TableFactory(const QString& className, QObject* object) {
    auto* view = qobject_cast<QTableView*>(object);
    if (view == nullptr || ActionsOf(view) == nullptr ||
        className != QLatin1String(view->metaObject()->className()))
        return nullptr;
    return new TableAccessible(view);
}

}  // namespace

void SetCellActions(QTableView* view, CellActions actions) {
    static const bool installed = [] {
        QAccessible::installFactory(&TableFactory);
        return true;
    }();
    (void)installed;
    new ActionsHolder(view, std::move(actions));
    // While the view was made, Qt may have made its own interface for it (accessibility events
    // ask for one): it gives way to ours.
    if (QAccessibleInterface* made = QAccessible::queryAccessibleInterface(view);
        made != nullptr && made->tableInterface() != nullptr &&
        dynamic_cast<TableAccessible*>(made) == nullptr)
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(made));
}

}  // namespace armilo::ui
