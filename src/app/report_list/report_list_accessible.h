// Registers, once, the accessible table that stands for every ReportList.
#pragma once

namespace armilo::ui {

void InstallReportListAccessibility();

}  // namespace armilo::ui
