// SPDX-FileCopyrightText: 2026 The Zentrolab developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The reports of the coil page and the page of useful calculations: per group
// a heading, the mode line of its radio buttons and a line per quantity.
#include <stdexcept>

#include "report/page_reports.h"

namespace zl {
namespace {

// Between the hours, minutes and seconds of a run time.
constexpr std::string_view kTimeSeparator = " : ";

ReportLine QuantityLine(const Quantity& quantity, const LabelAndUnit& words) {
  if (!quantity.IsRunTime()) return ValueLine(words.label, quantity.field, words.unit);
  const std::string separator(kTimeSeparator);
  return {std::string(words.label),
          FieldText{quantity.field},
          separator,
          FieldText{quantity.minutes},
          separator,
          FieldText{quantity.seconds},
          std::string(words.unit)};
}

}  // namespace

Report BuildReport(const GroupReportText& text) {
  Report report;
  for (std::size_t i = 0; i < text.sections.size(); ++i) {
    const CalcGroup& group = text.page.groups.at(i);
    const GroupReportSection& section = text.sections[i];
    if (section.values.size() != group.quantities.size())
      throw std::logic_error("report words do not match the quantities of " +
                             std::string(group.box));
    if (i > 0) report.emplace_back();
    report.push_back({std::string(section.heading)});
    CheckedText mode;
    for (const ModeLine& line : section.modes)
      mode.options.push_back({group.radios.at(line.radio).name, std::string(line.text)});
    report.push_back({mode});
    for (std::size_t q = 0; q < group.quantities.size(); ++q)
      report.push_back(QuantityLine(group.quantities[q], section.values[q]));
  }
  return report;
}

}  // namespace zl
