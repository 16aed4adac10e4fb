// SPDX-FileCopyrightText: 2026 The Zentrolab developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "pages/page_table.h"

#include <array>

#include "calc/combination_pages.h"
#include "calc/group_pages.h"
#include "calc/ohm_page.h"
#include "calc/page_bindings.h"
#include "pages/name_check.h"
#include "report/page_reports.h"

namespace zl {
namespace {

template <class Page, class ReportText>
PageEntry Entry(const Page& page, ControlList (*controls)(const Page&),
                void (*bind)(Form&, const Page&), const ReportText& report) {
  return {page.sheet,
          page.tabCaption,
          [&page, controls] { return controls(page); },
          [&page] { return NamesUsed(page); },
          [&page, &report] { return LinkFaults(page, report); },
          [&page, bind](Form& form) { bind(form, page); },
          [&report] { return BuildReport(report); }};
}

}  // namespace

std::span<const PageEntry> PageTable() {
  static const std::array<PageEntry, 6> pages = {
      Entry(kOhmPage, OhmControls, BindOhmPage, kOhmReport),
      Entry(kResistorPage, CombinationControls, BindCombinationPage, kResistorReport),
      Entry(kCapacitorPage, CombinationControls, BindCombinationPage, kCapacitorReport),
      Entry(kInductorPage, CombinationControls, BindCombinationPage, kInductorReport),
      Entry(kCoilPage, GroupControls, BindGroupPage, kCoilReport),
      Entry(kUsefulPage, GroupControls, BindGroupPage, kUsefulReport),
  };
  return pages;
}

Report PageReport(std::string_view sheet) {
  for (const PageEntry& page : PageTable()) {
    if (page.sheet == sheet && page.report) return page.report();
  }
  return BuildReport(kResistorReport);
}

}  // namespace zl
