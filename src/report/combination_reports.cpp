// SPDX-FileCopyrightText: 2026 The Zentrolab developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The reports of the resistor, capacitor and inductor pages.
#include <string>

#include "report/page_reports.h"

namespace zl {
const CombinationReportText kResistorReport{
    .page = kResistorPage,
    .additiveHeading = "Последовательное соединение резисторов:",
    .reciprocalHeading = "Параллельное соединение резисторов:",
};

const CombinationReportText kCapacitorReport{
    .page = kCapacitorPage,
    // Capacitances add up in parallel.
    .additiveHeading = "Параллельное соединение конденсаторов:",
    .reciprocalHeading = "Последовательное соединение конденсаторов:",
};

const CombinationReportText kInductorReport{
    .page = kInductorPage,
    .additiveHeading = "Последовательное соединение катушек индуктивности:",
    .reciprocalHeading = "Параллельное соединение катушек индуктивности:",
};

Report BuildReport(const CombinationReportText& text) {
  const CombinationPage& page = text.page;
  Report report = {ReportLine{CheckedText{{{page.additiveBox, std::string(text.additiveHeading)}},
                                          std::string(text.reciprocalHeading)}}};

  const CheckedText unit{{{page.unitSwitch, UnitText(page.altUnit)}}, UnitText(page.baseUnit)};
  auto valueLine = [&](const std::string& caption, std::string_view field) {
    return ReportLine{ValueName(caption), FieldText{field}, unit};
  };
  for (std::size_t i = 0; i < page.elements.size(); ++i)
    report.push_back(valueLine(page.ElementCaption(static_cast<int>(i) + 1), page.elements[i]));
  report.push_back(valueLine(page.TotalCaption(), page.total));
  return report;
}

}  // namespace zl
