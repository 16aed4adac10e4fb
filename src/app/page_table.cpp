#include "app/page_table.h"

#include <array>

#include "calc/combination_pages.h"
#include "calc/group_pages.h"
#include "calc/ohm_page.h"
#include "calc/page_bindings.h"
#include "report/page_reports.h"

namespace zl {
namespace {

template <class Page, class ReportText>
PageEntry Entry(const Page& page, Sheet (*controls)(const Page&), void (*bind)(Form&, const Page&),
                const ReportText& report) {
  return {page.sheet, page.tabCaption, [&page, controls] { return controls(page); },
          [&page, bind](Form& form) { bind(form, page); },
          [&report] { return BuildReport(report); }};
}

}  // namespace

std::span<const PageEntry> PageTable() {
  static const std::array<PageEntry, 6> pages = {
      Entry(kOhmPage, OhmSheet, BindOhmPage, kOhmReport),
      Entry(kResistorPage, CombinationSheet, BindCombinationPage, kResistorReport),
      Entry(kCapacitorPage, CombinationSheet, BindCombinationPage, kCapacitorReport),
      Entry(kInductorPage, CombinationSheet, BindCombinationPage, kInductorReport),
      Entry(kCoilPage, GroupSheet, BindGroupPage, kCoilReport),
      Entry(kUsefulPage, GroupSheet, BindGroupPage, kUsefulReport),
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
