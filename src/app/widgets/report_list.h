// A report list that only grows: rows under ten fixed column headers, each row's first cell
// left empty and its texts filling the columns from the second on.
#pragma once

#include <QAbstractTableModel>
#include <QList>
#include <QStringList>
#include <QTableView>
#include <vector>

class ReportModel : public QAbstractTableModel {
    Q_OBJECT

  public:
    explicit ReportModel(QStringList captions, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

    // Appends one block of rows with a single insertion, however many rows are already there.
    void appendRows(const QList<QStringList>& subItems);

  private:
    QStringList captions_;
    std::vector<QStringList> rows_;  // each row's sub-items: column 2 onwards
};

struct ReportColumnSpec {
    QString caption;
    int width;
};

class ReportList : public QTableView {
    Q_OBJECT

  public:
    explicit ReportList(const QList<ReportColumnSpec>& columns, QWidget* parent = nullptr);

    void appendRows(const QList<QStringList>& subItems) { model_->appendRows(subItems); }
    int rowCount() const { return model_->rowCount(); }
    QString cell(int row, int column) const;
    // Blank space between the frame and the headers and rows, in the list's own colour.
    void setBorderWidth(int pixels);

  private:
    ReportModel* model_;
};
