// SPDX-FileCopyrightText: 2026 The Zentrolab developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The one check of the page descriptions and their reports, made once before
// any handler is bound: every control name a page uses against the controls
// it builds, no name given to two controls, and every link inside a
// description (a group's quantities to its fields, its directions and report
// lines to its quantities, the Ohm's law page's start mode and report order).
// The page logic and the report builders trust a description that passed it.
#pragma once

#include <span>
#include <string>
#include <vector>

#include "calc/controls.h"
#include "pages/page_table.h"
#include "report/page_reports.h"

namespace zl {

// `controls[i]` are the controls `pages[i]` builds. Every fault, one line each
// naming its page, under one heading; empty when there is none.
std::string DescriptionFaults(std::span<const PageEntry> pages,
                              std::span<const ControlList> controls);

// The faults of the links inside one description and its report.
std::vector<std::string> LinkFaults(const OhmPage& page, const OhmReportText& report);
std::vector<std::string> LinkFaults(const CombinationPage& page,
                                    const CombinationReportText& report);
std::vector<std::string> LinkFaults(const GroupPage& page, const GroupReportText& report);

}  // namespace zl
