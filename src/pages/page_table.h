// SPDX-FileCopyrightText: 2026 The Zentrolab developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The six calculator pages in tab order, listed once: for each, its tab, how
// its controls are described, the control names its logic uses, the check of
// the links inside its description, how its handlers are bound and its result
// report.
// The window builds its tabs from it and the tests their fake window.
#pragma once

#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "calc/controls.h"
#include "calc/form.h"
#include "calc/page_names.h"
#include "report/report.h"

namespace zl {

struct PageEntry {
  std::string_view sheet;  // object name of the tab sheet
  std::string_view tabCaption;
  std::function<ControlList()> controls;
  std::function<std::vector<NameUse>()> names;
  std::function<std::vector<std::string>()> linkFaults;  // pages/name_check.h
  std::function<void(Form&)> bind;
  std::function<Report()> report;
};

std::span<const PageEntry> PageTable();

// The report of the page on the sheet of that name; a page without a report
// of its own gives the resistor report.
Report PageReport(std::string_view sheet);

}  // namespace zl
