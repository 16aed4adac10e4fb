// SPDX-FileCopyrightText: 2026 The Zentrolab developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The report of the Ohm's law page.
#include <string>

#include "report/page_reports.h"

namespace zl {

const OhmReportText kOhmReport{
    .page = kOhmPage,
    // In the order of their numbers: the page evaluates 18 and 19 before 11 and 12.
    .headingBoxes = {"CheckBox6", "CheckBox7", "CheckBox8", "CheckBox9", "CheckBox11", "CheckBox12",
                     "CheckBox18", "CheckBox19"},
    .values = {{
        {.field = "Edit12", .label = "U = ", .unit = " Вольт"},
        {.field = "Edit13", .label = "I = ", .unit = " Ампер"},
        {.field = "Edit14", .label = "R = ", .unit = " Ом"},
        {.field = "Edit15", .label = "P = ", .unit = " Ватт"},
    }},
};

Report BuildReport(const OhmReportText& text) {
  CheckedText heading;
  for (std::string_view box : text.headingBoxes)
    heading.options.push_back({box, std::string(text.page.Mode(box).caption) + ":"});
  Report report = {ReportLine{heading}};
  for (const ValueWords& value : text.values)
    report.push_back(ValueLine(value.label, value.field, value.unit));
  return report;
}

}  // namespace zl
