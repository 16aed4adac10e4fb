#include "app/page_table.h"

#include <array>

#include "calc/combination_pages.h"
#include "calc/group_pages.h"
#include "calc/ohm_page.h"
#include "calc/page_bindings.h"

namespace zl {
namespace {

template <class Page>
PageEntry Entry(const Page& page, Sheet (*controls)(const Page&),
                void (*bind)(Form&, const Page&)) {
  return {page.sheet, page.tabCaption, [&page, controls] { return controls(page); },
          [&page, bind](Form& form) { bind(form, page); }};
}

}  // namespace

std::span<const PageEntry> PageTable() {
  static const std::array<PageEntry, 6> pages = {
      Entry(kOhmPage, OhmSheet, BindOhmPage),
      Entry(kResistorPage, CombinationSheet, BindCombinationPage),
      Entry(kCapacitorPage, CombinationSheet, BindCombinationPage),
      Entry(kInductorPage, CombinationSheet, BindCombinationPage),
      Entry(kCoilPage, GroupSheet, BindGroupPage),
      Entry(kUsefulPage, GroupSheet, BindGroupPage),
  };
  return pages;
}

}  // namespace zl
