// SPDX-FileCopyrightText: 2026 The Zentrolab developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The reports of the coil page and the page of useful calculations: per group
// a heading, the mode line of its radio buttons and a line per quantity.
#include <algorithm>
#include <stdexcept>

#include "report/page_reports.h"

namespace zl {
namespace {

// Between the hours, minutes and seconds of a run time.
constexpr std::string_view kTimeSeparator = " : ";

// A report description that names a control outside the group is a mistake in the program.
[[noreturn]] void NotInGroup(std::string_view control, const CalcGroup& group) {
  throw std::logic_error(std::string(control) + " is not read by " + std::string(group.box));
}

CheckedText ModeText(const GroupReportSection& section, const CalcGroup& group) {
  CheckedText mode;
  for (const ModeLine& line : section.modes) {
    if (std::ranges::none_of(group.radios,
                             [&](const GroupRadio& r) { return r.name == line.radio; }))
      NotInGroup(line.radio, group);
    mode.options.push_back({line.radio, std::string(line.text)});
  }
  return mode;
}

ReportLine QuantityLine(const ValueWords& words, const CalcGroup& group) {
  const auto quantity = std::ranges::find(group.quantities, words.field, &Quantity::field);
  if (quantity == group.quantities.end()) NotInGroup(words.field, group);
  if (!quantity->IsRunTime()) return ValueLine(words.label, words.field, words.unit);
  const std::string separator(kTimeSeparator);
  return {std::string(words.label),
          FieldText{quantity->field},
          separator,
          FieldText{quantity->minutes},
          separator,
          FieldText{quantity->seconds},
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
    report.push_back({std::string(group.caption) + ":"});
    report.push_back({ModeText(section, group)});
    for (const ValueWords& words : section.values) report.push_back(QuantityLine(words, group));
  }
  return report;
}

}  // namespace zl
