// SPDX-FileCopyrightText: 2026 The Zentrolab developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The control names of the page descriptions and reports, checked against the
// controls the pages build: every page as it is, and descriptions with a typo.
#include "pages/name_check.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "pages/page_table.h"
#include "report/page_reports.h"

namespace zl {
namespace {

using Pages = std::vector<PageEntry>;

std::vector<ControlList> ControlsOf(const Pages& pages) {
  std::vector<ControlList> controls;
  controls.reserve(pages.size());
  for (const PageEntry& page : pages) controls.push_back(page.controls());
  return controls;
}

// The message of the check; empty when it passes.
std::string CheckMessage(const Pages& pages) {
  try {
    CheckControlNames(pages, ControlsOf(pages));
  } catch (const std::logic_error& error) {
    return error.what();
  }
  return "";
}

ControlList Built(const OhmPage& page) { return OhmControls(page); }
ControlList Built(const CombinationPage& page) { return CombinationControls(page); }
ControlList Built(const GroupPage& page) { return GroupControls(page); }

// The page table with one description replaced by a copy that `alter` changes.
template <class Page>
Pages Altered(const Page& page, const std::function<void(Page&)>& alter) {
  auto copy = std::make_shared<Page>(page);
  alter(*copy);
  Pages pages(PageTable().begin(), PageTable().end());
  for (PageEntry& entry : pages) {
    if (entry.sheet != page.sheet) continue;
    entry.controls = [copy] { return Built(*copy); };
    entry.names = [copy] { return NamesUsed(*copy); };
  }
  return pages;
}

TEST(ControlNames, EveryPageBuildsEveryControlItsDescriptionAndReportName) {
  EXPECT_EQ(CheckMessage(Pages(PageTable().begin(), PageTable().end())), "");
}

TEST(ControlNames, ATypoInADescriptionIsNamed) {
  const struct {
    Pages pages;
    std::string message;
  } cases[] = {
      {Altered<GroupPage>(kCoilPage,
                          [](GroupPage& p) { p.groups[1].rows[0].radio = "RadioButton31"; }),
       "TabSheet6: no control named RadioButton31 on the page"},
      // A radio button of the group above: the page builds it, the group does not hold it.
      {Altered<GroupPage>(kCoilPage,
                          [](GroupPage& p) { p.groups[1].rows[0].radio = "RadioButton12"; }),
       "TabSheet6: no control named RadioButton12 in GroupBox5"},
      {Altered<GroupPage>(kUsefulPage,
                          [](GroupPage& p) { p.groups[2].rows[1].radio = "RadioButton6"; }),
       "TabSheet5: no control named RadioButton6 in GroupBox3"},
      {Altered<CombinationPage>(kResistorPage,
                                [](CombinationPage& p) { p.guardButtons[1] = "Button44"; }),
       "TabSheet1: no control named Button44 on the page"},
      // The resistor page's button: a name of another page counts as missing.
      {Altered<CombinationPage>(kCapacitorPage,
                                [](CombinationPage& p) { p.guardButtons[0] = "Button4"; }),
       "TabSheet3: no control named Button4 on the page"},
      {Altered<CombinationPage>(kInductorPage,
                                [](CombinationPage& p) { p.selector = "ComboBox1ro"; }),
       "TabSheet4: no control named ComboBox1ro on any page"},
      {Altered<OhmPage>(kOhmPage, [](OhmPage& p) { p.guardButtons[2] = "Button01"; }),
       "TabSheet2: no control named Button01 on the page"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.message);
    EXPECT_EQ(CheckMessage(c.pages), "a page description names a control it lacks:\n" + c.message);
  }
}

TEST(ControlNames, ATypoInAReportIsNamed) {
  auto report = std::make_shared<OhmReportText>(kOhmReport);
  report->values[1].field = "Edit31";  // a field of the page of useful calculations
  Pages pages(PageTable().begin(), PageTable().end());
  pages.front().report = [report] { return BuildReport(*report); };
  EXPECT_EQ(CheckMessage(pages),
            "a page description names a control it lacks:\nTabSheet2: no control named Edit31 on "
            "the page");
}

}  // namespace
}  // namespace zl
