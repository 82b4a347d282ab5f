#include "report_list/report_copy.h"

#include <algorithm>
#include <string_view>

namespace armilo::ui {
namespace {

const QString kTsvType = QStringLiteral("text/plain");
const QString kHtmlType = QStringLiteral("text/html");

}  // namespace

armilo::ReportRowSource RowsOfStore(std::shared_ptr<const ReportListRows::Store> store,
                                    std::vector<RowSelection::Run> runs) {
    // Rows before each run, so that the n-th row is found by a binary search.
    std::vector<std::size_t> before;
    before.reserve(runs.size());
    std::size_t count = 0;
    for (const auto& [first, end] : runs) {
        before.push_back(count);
        count += static_cast<std::size_t>(std::max(end - first, 0));
    }
    return {count, [store = std::move(store), runs = std::move(runs), before = std::move(before)](
                       std::size_t index, armilo::ReportRow& row) {
                const auto run = std::upper_bound(before.begin(), before.end(), index) - 1;
                const auto r = static_cast<std::size_t>(run - before.begin());
                ReportListRows::Utf8Texts(*store, runs[r].first + static_cast<int>(index - *run),
                                          row);
            }};
}

QByteArray ReportBytes(armilo::ReportTextFormat format, const armilo::ReportRowSource& rows) {
    // Written straight into the array: a long array grows in place (the allocator remaps its
    // pages), so no second pass measures it first.
    QByteArray bytes;
    armilo::WriteReportText(format, rows, true, [&bytes](std::string_view part) {
        bytes.append(part.data(), static_cast<qsizetype>(part.size()));
    });
    return bytes;
}

ReportCopy::ReportCopy(armilo::ReportRowSource rows) : rows_(std::move(rows)) {}

QStringList ReportCopy::formats() const { return {kTsvType, kHtmlType, kGnumericType}; }

bool ReportCopy::hasFormat(const QString& type) const { return formats().contains(type); }

QVariant ReportCopy::retrieveData(const QString& type, QMetaType preferred) const {
    Q_UNUSED(preferred);
    if (type == kTsvType) return ReportBytes(armilo::ReportTextFormat::Tsv, rows_);
    if (type == kHtmlType) return ReportBytes(armilo::ReportTextFormat::Html, rows_);
    if (type == kGnumericType) return ReportBytes(armilo::ReportTextFormat::Gnumeric, rows_);
    return {};
}

}  // namespace armilo::ui
