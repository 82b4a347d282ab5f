// Which rows of a list are selected, as sorted runs of rows: selecting all of a long list, or a
// range of it, costs one run, not one entry a row.
#pragma once

#include <QList>
#include <utility>
#include <vector>

namespace armilo::ui {

class RowSelection {
  public:
    // Half-open runs [first, end), sorted, disjoint and never touching.
    using Run = std::pair<int, int>;

    bool contains(int row) const;
    bool isEmpty() const { return runs_.empty(); }
    int count() const;
    const std::vector<Run>& runs() const { return runs_; }
    QList<int> rows() const;

    void clear() { runs_.clear(); }
    // Rows first..last in either order, both included.
    void select(int first, int last);
    void deselect(int first, int last);
    void toggle(int row);

    bool operator==(const RowSelection&) const = default;

  private:
    std::vector<Run> runs_;
};

}  // namespace armilo::ui
