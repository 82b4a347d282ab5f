// A table view whose cells offer a screen reader named actions (« Écouter », « Appliquer »),
// each doing what a click or a key does on the cell: Qt's own table cells offer « Toggle » only,
// and a popup menu is not in the accessibility tree.
//
// The children are laid out as Qt lays out a table view's (the header row, then each row with
// its vertical header first, hidden or not), so the focus and selection events the view sends
// name the right cell.
#pragma once

#include <QModelIndex>
#include <QStringList>
#include <functional>

class QTableView;

namespace armilo::ui {

struct CellActions {
    // The actions of a cell, in the order offered: the first is the one a reader runs by default.
    std::function<QStringList(const QModelIndex&)> names;
    // Runs one; called after the request has been answered, so a dialog it opens waits no one.
    std::function<void(const QModelIndex&, const QString&)> run;
};

// Gives `view`'s cells `actions`; call before anything asks for the view's accessible interface.
void SetCellActions(QTableView* view, CellActions actions);

}  // namespace armilo::ui
