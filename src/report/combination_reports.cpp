// SPDX-FileCopyrightText: 2026 The Zentrolab developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The reports of the resistor, capacitor and inductor pages.
#include <string>

#include "report/page_reports.h"

namespace zl {
namespace {

constexpr std::string_view kEquals = " = ";

std::string WithSpace(std::string_view unit) {
  std::string text(" ");
  text += unit;  // not " " + std::string(unit), which GCC 12 warns of at -O3 for nothing
  return text;
}

}  // namespace

const CombinationReportText kResistorReport{
    .page = kResistorPage,
    .seriesHeading = "Последовательное соединение резисторов:",
    .parallelHeading = "Параллельное соединение резисторов:",
};

const CombinationReportText kCapacitorReport{
    .page = kCapacitorPage,
    .seriesHeading = "Последовательное соединение конденсаторов:",
    .parallelHeading = "Параллельное соединение конденсаторов:",
};

const CombinationReportText kInductorReport{
    .page = kInductorPage,
    .seriesHeading = "Последовательное соединение катушек индуктивности:",
    .parallelHeading = "Параллельное соединение катушек индуктивности:",
};

Report BuildReport(const CombinationReportText& text) {
  const CombinationPage& page = text.page;
  const std::string_view additive =
      page.additiveMeansSeries ? text.seriesHeading : text.parallelHeading;
  const std::string_view reciprocal =
      page.additiveMeansSeries ? text.parallelHeading : text.seriesHeading;
  Report report = {ReportLine{
      CheckedText{{{page.additiveBox, std::string(additive)}}, std::string(reciprocal)}}};

  const CheckedText unit{{{page.unitSwitch, WithSpace(page.altUnit)}}, WithSpace(page.baseUnit)};
  auto valueLine = [&](std::string caption, std::string_view field) {
    return ReportLine{caption + std::string(kEquals), FieldText{field}, unit};
  };
  for (std::size_t i = 0; i < page.elements.size(); ++i)
    report.push_back(valueLine(page.ElementCaption(static_cast<int>(i) + 1), page.elements[i]));
  report.push_back(valueLine(page.TotalCaption(), page.total));
  return report;
}

}  // namespace zl
