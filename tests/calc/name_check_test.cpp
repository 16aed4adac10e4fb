// SPDX-FileCopyrightText: 2026 The Zentrolab developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The one check of the page descriptions and reports: every page as it is,
// and descriptions with a fault planted, each named with its page.
#include "pages/name_check.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "pages/page_table.h"
#include "report/page_reports.h"

namespace zl {
namespace {

using Pages = std::vector<PageEntry>;

// The faults the check finds; empty when it passes.
std::string Faults(const Pages& pages) {
  // One control list is built per page and pushed in page order, so index i of `controls` belongs
  // to `pages[i]` when both reach DescriptionFaults.
  std::vector<ControlList> controls;
  controls.reserve(pages.size());
  for (const PageEntry& page : pages) controls.push_back(page.controls());
  // The result is empty when the check passes, otherwise the full message the tests compare.
  return DescriptionFaults(pages, controls);
}

// These overloads pick the control builder by page type, so the Altered template can rebuild any
// of the three kinds of page.
ControlList Built(const OhmPage& page) { return OhmControls(page); }
ControlList Built(const CombinationPage& page) { return CombinationControls(page); }
ControlList Built(const GroupPage& page) { return GroupControls(page); }

// A report description turned to another page.
OhmReportText On(const OhmPage& page, const OhmReportText& r) {
  // The report's own data is kept, but it is bound to the given page, so the report follows a
  // changed copy rather than the original.
  return {page, r.headingOrder, r.units};
}
CombinationReportText On(const CombinationPage& page, const CombinationReportText& r) {
  return {page, r.additiveHeading, r.reciprocalHeading};
}
GroupReportText On(const GroupPage& page, const GroupReportText& r) { return {page, r.sections}; }

// The page table with one page and its report replaced by copies that `alter` changes.
template <class Page, class ReportText>
Pages Altered(const Page& page, const ReportText& report,
              const std::function<void(Page&, ReportText&)>& alter) {
  // The copies are held in shared pointers so the lambdas stored in the page entries keep them
  // alive after Altered returns. The real page table is never changed.
  auto copy = std::make_shared<Page>(page);
  // The report is built on the copy, not the original page, so changes to the page and to the
  // report are both seen by the check.
  auto text = std::make_shared<ReportText>(On(*copy, report));
  // The changes happen before any hook is called, and the hooks read the copies only when the
  // check calls them.
  alter(*copy, *text);
  Pages pages(PageTable().begin(), PageTable().end());
  for (PageEntry& entry : pages) {
    // Entries are matched by sheet. Every other page keeps its original hooks.
    if (entry.sheet != page.sheet) continue;
    // All four hooks are replaced, so controls, names, link faults and the report all come from
    // the same changed copy.
    entry.controls = [copy] { return Built(*copy); };
    entry.names = [copy] { return NamesUsed(*copy); };
    entry.linkFaults = [copy, text] { return LinkFaults(*copy, *text); };
    entry.report = [text] { return BuildReport(*text); };
  }
  return pages;
}

// A group's fields changed: its quantities follow them.
void Refield(CalcGroup& group) { group.quantities = QuantitiesOf(group.fields); }

// The unchanged page table must produce no faults at all.
TEST(DescriptionCheck, EveryPageAndReportHoldsTogether) {
  EXPECT_EQ(Faults(Pages(PageTable().begin(), PageTable().end())), "");
}

// A control described in only one place can be renamed freely, because that description is the
// only source of its name.
TEST(DescriptionCheck, AControlRenamedInItsOnePlaceIsNoFault) {
  const Pages cases[] = {
      Altered<GroupPage, GroupReportText>(
          kCoilPage, kCoilReport,
          [](GroupPage& p, GroupReportText&) { p.groups[1].radios[0].name = "RadioButton99"; }),
      Altered<GroupPage, GroupReportText>(kUsefulPage, kUsefulReport,
                                          [](GroupPage& p, GroupReportText&) {
                                            p.groups[0].fields[2].name = "Memo9";
                                            // After a field is renamed, the group's quantities are
                                            // rebuilt from its fields so they still match.
                                            Refield(p.groups[0]);
                                          }),
      Altered<OhmPage, OhmReportText>(
          kOhmPage, kOhmReport, [](OhmPage& p, OhmReportText&) { p.fields[1].edit = "Edit99"; }),
  };
  for (const Pages& pages : cases) EXPECT_EQ(Faults(pages), "");
}

// Each planted fault must appear with its sheet, in the order the check finds them. One fault can
// lead to several lines.
TEST(DescriptionCheck, EachFaultIsNamedWithItsPage) {
  const struct {
    Pages pages;
    std::vector<std::string> faults;
  } cases[] = {
      {Altered<GroupPage, GroupReportText>(
           kCoilPage, kCoilReport,
           [](GroupPage& p, GroupReportText&) { p.groups[0].radios[0].name = "RadioButton11"; }),
       {"TabSheet6: a second control named RadioButton11"}},
      // A name the Ohm's law page gives first.
      {Altered<GroupPage, GroupReportText>(kUsefulPage, kUsefulReport,
                                           [](GroupPage& p, GroupReportText&) {
                                             // Edit12 already belongs to the Ohm's law page, so
                                             // the duplicate is reported together with the page
                                             // that named it first.
                                             p.groups[2].fields[2].name = "Edit12";
                                             Refield(p.groups[2]);
                                           }),
       {"TabSheet5: a second control named Edit12 (the first on TabSheet2)"}},
      // The fields of L and XL swapped in the description, not in the enumeration.
      {Altered<GroupPage, GroupReportText>(kCoilPage, kCoilReport,
                                           [](GroupPage& p, GroupReportText&) {
                                             p.groups[0].fields[1].quantity = reactance::kXL;
                                             p.groups[0].fields[2].quantity = reactance::kL;
                                             // Rebuilding the quantities after swapping them
                                             // leaves the two fields out of step with the group's
                                             // enumeration, which gives one fault per field.
                                             Refield(p.groups[0]);
                                           }),
       {"TabSheet6: GroupBox4: Edit38 holds quantity 2 in the place of quantity 1",
        "TabSheet6: GroupBox4: Edit39 holds quantity 1 in the place of quantity 2"}},
      {Altered<GroupPage, GroupReportText>(kUsefulPage, kUsefulReport,
                                           [](GroupPage& p, GroupReportText&) {
                                             // Dropping the last field of the battery group
                                             // produces three faults at once: a missing field
                                             // after Memo1, a shifted quantity, and a radio button
                                             // without a formula or ladder.
                                             p.groups[0].fields.pop_back();
                                             Refield(p.groups[0]);
                                           }),
       {"TabSheet5: GroupBox1: Memo1 has no minutes and seconds after it",
        "TabSheet5: GroupBox1: Edit36 holds quantity -1 in the place of quantity 3",
        "TabSheet5: GroupBox1: RadioButton5 lacks its formula or its ladder"}},
      {Altered<GroupPage, GroupReportText>(
           kUsefulPage, kUsefulReport,
           [](GroupPage& p, GroupReportText&) { p.groups[1].radios[1].result = 3; }),
       {"TabSheet5: GroupBox2: RadioButton1 computes quantity 3, which no field holds",
        "TabSheet5: GroupBox2: no radio button computes quantity 2, the default",
        "TabSheet5: GroupBox2: no radio button computes quantity 2, a mode line of the report"}},
      {Altered<GroupPage, GroupReportText>(
           kCoilPage, kCoilReport,
           [](GroupPage& p, GroupReportText&) { p.groups[2].radios[3].ladder = nullptr; }),
       {"TabSheet6: GroupBox6: RadioButton19 lacks its formula or its ladder"}},
      {Altered<GroupPage, GroupReportText>(
           kCoilPage, kCoilReport,
           [](GroupPage&, GroupReportText& r) { r.sections[1].words[0].quantity = 7; }),
       {"TabSheet6: GroupBox5: the report names quantity 7, which no field holds"}},
      {Altered<OhmPage, OhmReportText>(
           kOhmPage, kOhmReport,
           [](OhmPage& p, OhmReportText&) { p.modes[0].checkedAtStart = true; }),
       {"TabSheet2: not exactly one mode box checked at start"}},
      {Altered<OhmPage, OhmReportText>(kOhmPage, kOhmReport,
                                       [](OhmPage&, OhmReportText& r) { r.headingOrder[7] = 0; }),
       {"TabSheet2: the report's order of the mode boxes does not name each once"}},
      // The precision selector stands on the Ohm's law page.
      {Altered<CombinationPage, CombinationReportText>(
           kInductorPage, kInductorReport,
           [](CombinationPage& p, CombinationReportText&) { p.selector = "ComboBox1ro"; }),
       {"TabSheet4: no control named ComboBox1ro on any page"}},
  };
  for (const auto& c : cases) {
    // The trace uses the first expected fault, because the cases have no names of their own.
    SCOPED_TRACE(c.faults.front());
    // The expected text is the heading line, followed by each fault on its own line.
    std::string expected = "the page descriptions do not hold together:";
    for (const std::string& fault : c.faults) expected += "\n" + fault;
    EXPECT_EQ(Faults(c.pages), expected);
  }
}

}  // namespace
}  // namespace zl
