// SPDX-FileCopyrightText: 2026 The Zentrolab developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The report of the Ohm's law page.
#include <string>

#include "report/page_reports.h"

namespace zl {

const OhmReportText kOhmReport{
    .page = kOhmPage,
    .values = {{
        {"U = ", " Вольт"},
        {"I = ", " Ампер"},
        {"R = ", " Ом"},
        {"P = ", " Ватт"},
    }},
    // The boxes in the order of their numbers, 6 to 9, 11, 12, 18, 19; the
    // page evaluates 18 and 19 before 11 and 12.
    .headingOrder = {0, 1, 2, 3, 6, 7, 4, 5},
};

Report BuildReport(const OhmReportText& text) {
  const OhmPage& page = text.page;
  CheckedText heading;
  for (int index : text.headingOrder) {
    const OhmMode& mode = page.modes.at(index);
    heading.options.push_back({mode.box, std::string(mode.caption) + ":"});
  }
  Report report = {ReportLine{heading}};
  for (OhmQuantity q : {kU, kI, kR, kP})
    report.push_back(ValueLine(text.values[q].label, page.fields[q].edit, text.values[q].unit));
  return report;
}

}  // namespace zl
