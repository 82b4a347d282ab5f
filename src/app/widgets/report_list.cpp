#include "widgets/report_list.h"

#include <QHeaderView>

ReportModel::ReportModel(QStringList captions, QObject* parent)
    : QAbstractTableModel(parent), captions_(std::move(captions)) {}

int ReportModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

int ReportModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(captions_.size());
}

QVariant ReportModel::data(const QModelIndex& index, int role) const {
    if (role != Qt::DisplayRole || !index.isValid()) return {};
    const auto row = static_cast<std::size_t>(index.row());
    if (row >= rows_.size()) return {};
    // Column 0 holds no text; the sub-items start at column 1.
    const int subItem = index.column() - 1;
    const QStringList& cells = rows_[row];
    if (subItem < 0 || subItem >= cells.size()) return QString();
    return cells[subItem];
}

QVariant ReportModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole) return {};
    if (section < 0 || section >= captions_.size()) return {};
    return captions_[section];
}

void ReportModel::appendRows(const QList<QStringList>& subItems) {
    if (subItems.isEmpty()) return;
    const int first = static_cast<int>(rows_.size());
    beginInsertRows({}, first, first + static_cast<int>(subItems.size()) - 1);
    rows_.insert(rows_.end(), subItems.begin(), subItems.end());
    endInsertRows();
}

namespace {

QStringList captionsOf(const QList<ReportColumnSpec>& columns) {
    QStringList captions;
    for (const auto& column : columns) captions << column.caption;
    return captions;
}

}  // namespace

ReportList::ReportList(const QList<ReportColumnSpec>& columns, QWidget* parent)
    : QTableView(parent), model_(new ReportModel(captionsOf(columns), this)) {
    setModel(model_);
    setShowGrid(true);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setWordWrap(false);
    setCornerButtonEnabled(false);

    verticalHeader()->hide();
    // Fixed row heights keep layout cost flat as the list grows.
    verticalHeader()->setMinimumSectionSize(1);
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 4);

    QHeaderView* header = horizontalHeader();
    header->setSectionsClickable(false);
    header->setSectionsMovable(false);
    header->setHighlightSections(false);
    header->setStretchLastSection(false);
    header->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    header->setMinimumSectionSize(1);
    for (int i = 0; i < columns.size(); ++i) header->resizeSection(i, columns[i].width);
}

QString ReportList::cell(int row, int column) const {
    return model_->index(row, column).data().toString();
}

void ReportList::setBorderWidth(int pixels) {
    setStyleSheet(QStringLiteral("ReportList { padding: %1px; }").arg(pixels));
}
