#include "report_list/row_selection.h"

#include <algorithm>

namespace armilo::ui {

namespace {

// The first run that ends after `row`.
auto FirstEndingAfter(const std::vector<RowSelection::Run>& runs, int row) {
    return std::upper_bound(
        runs.begin(), runs.end(), row,
        [](int value, const RowSelection::Run& run) { return value < run.second; });
}

}  // namespace

bool RowSelection::contains(int row) const {
    const auto it = FirstEndingAfter(runs_, row);
    return it != runs_.end() && it->first <= row;
}

int RowSelection::count() const {
    int total = 0;
    for (const Run& run : runs_) total += run.second - run.first;
    return total;
}

QList<int> RowSelection::rows() const {
    QList<int> result;
    result.reserve(count());
    for (const Run& run : runs_)
        for (int row = run.first; row < run.second; ++row) result.push_back(row);
    return result;
}

void RowSelection::select(int first, int last) {
    if (first > last) std::swap(first, last);
    int begin = first;
    int end = last + 1;
    // Runs that overlap or touch [begin, end) merge into one.
    auto from = std::lower_bound(runs_.begin(), runs_.end(), begin,
                                 [](const Run& run, int value) { return run.second < value; });
    auto to = from;
    while (to != runs_.end() && to->first <= end) {
        begin = std::min(begin, to->first);
        end = std::max(end, to->second);
        ++to;
    }
    from = runs_.erase(from, to);
    runs_.insert(from, Run{begin, end});
}

void RowSelection::deselect(int first, int last) {
    if (first > last) std::swap(first, last);
    const int begin = first;
    const int end = last + 1;
    std::vector<Run> kept;
    kept.reserve(runs_.size() + 1);
    for (const Run& run : runs_) {
        if (run.second <= begin || run.first >= end) {
            kept.push_back(run);
            continue;
        }
        if (run.first < begin) kept.emplace_back(run.first, begin);
        if (run.second > end) kept.emplace_back(end, run.second);
    }
    runs_ = std::move(kept);
}

void RowSelection::toggle(int row) {
    if (contains(row))
        deselect(row, row);
    else
        select(row, row);
}

}  // namespace armilo::ui
