// SPDX-FileCopyrightText: 2026 The Zentrolab developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The reports of the coil page and the page of useful calculations: per group
// a heading, the mode line of its radio buttons and a line per quantity, in the
// page's words but where the report's own differ.
#include <algorithm>

#include "report/page_reports.h"

namespace zl {
namespace {

// Between the hours, minutes and seconds of a run time.
constexpr std::string_view kTimeSeparator = " : ";
// Begins each mode line.
constexpr std::string_view kModePrefix = "Расчет ";

// A quantity's words: the report's own where it has them, else its field's.
QuantityWords WordsOf(const GroupReportSection& section, const CalcGroup& group, int quantity) {
  const auto own = std::ranges::find(section.words, quantity, &QuantityWords::quantity);
  QuantityWords words = own == section.words.end() ? QuantityWords{quantity} : *own;
  const GroupField& field = group.Field(group.QuantityAt(quantity).field);
  if (words.label.empty()) words.label = field.caption;
  if (words.mode.empty()) words.mode = words.label;
  if (words.unit.empty()) words.unit = field.unit;
  return words;
}

CheckedText ModeText(const GroupReportSection& section, const CalcGroup& group) {
  CheckedText mode;
  for (int result : section.modes) {
    std::string text(kModePrefix);
    text.append(WordsOf(section, group, result).mode).append(":");
    mode.options.push_back({group.Direction(result).name, text});
  }
  return mode;
}

ReportLine QuantityLine(const GroupReportSection& section, const CalcGroup& group,
                        const Quantity& quantity) {
  const QuantityWords words = WordsOf(section, group, quantity.index);
  if (!quantity.IsRunTime()) return ValueLine(words.label, quantity.field, words.unit);
  const std::string separator(kTimeSeparator);
  return {ValueName(words.label),
          FieldText{quantity.field},
          separator,
          FieldText{quantity.minutes},
          separator,
          FieldText{quantity.seconds},
          UnitText(words.unit)};
}

}  // namespace

Report BuildReport(const GroupReportText& text) {
  Report report;
  for (std::size_t i = 0; i < text.sections.size(); ++i) {
    const CalcGroup& group = text.page.groups[i];
    const GroupReportSection& section = text.sections[i];
    if (i > 0) report.emplace_back();
    report.push_back({std::string(group.caption) + ":"});
    report.push_back({ModeText(section, group)});
    for (const Quantity& quantity : group.quantities)
      report.push_back(QuantityLine(section, group, quantity));
  }
  return report;
}

}  // namespace zl
