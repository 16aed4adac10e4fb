// SPDX-FileCopyrightText: 2026 The Zentrolab developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The report of the Ohm's law page.
#include <string>

#include "report/page_reports.h"

namespace zl {

const OhmReportText kOhmReport{
    .page = kOhmPage,
    // CheckBox6 to 9, 11, 12, 18, 19: in the order of their numbers, while the
    // page evaluates 18 and 19 before 11 and 12.
    .headingOrder = {0, 1, 2, 3, 6, 7, 4, 5},
    .units = {"Вольт", "Ампер", {}, "Ватт"},
};

Report BuildReport(const OhmReportText& text) {
  const OhmPage& page = text.page;
  CheckedText heading;
  for (int mode : text.headingOrder) {
    const OhmMode& box = page.modes[mode];
    heading.options.push_back({box.box, std::string(box.caption) + ":"});
  }
  Report report = {ReportLine{heading}};
  for (int q = kU; q <= kP; ++q) {
    const OhmField& f = page.fields[q];
    report.push_back(
        ValueLine(f.labelText, f.edit, text.units[q].empty() ? f.unitText : text.units[q]));
  }
  return report;
}

}  // namespace zl
