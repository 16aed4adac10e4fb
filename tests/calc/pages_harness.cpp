// SPDX-FileCopyrightText: 2026 The Zentrolab developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "pages_harness.h"

#include <stdexcept>

#include "calc/combination_pages.h"
#include "pages/name_check.h"
#include "pages/page_table.h"

namespace zl::testing {

// Started as the window starts: every page's controls, the names checked, then the handlers bound.
PagesHarness::PagesHarness() {
  std::vector<ControlList> controls;
  controls.reserve(PageTable().size());
  for (const PageEntry& page : PageTable()) {
    controls.push_back(page.controls());
    widgets.Start(controls.back());
  }
  if (const std::string faults = DescriptionFaults(PageTable(), controls); !faults.empty())
    throw std::logic_error(faults);
  for (const PageEntry& page : PageTable()) page.bind(form);
}

void PagesHarness::Set(std::initializer_list<std::pair<std::string_view, std::string_view>> texts) {
  for (const auto& [name, text] : texts) widgets.Show(name, text);
}

void PagesHarness::Check(std::string_view box, bool on) { widgets.SetChecked(box, on); }

void PagesHarness::Type(std::string_view field, std::string_view text) {
  widgets.SetFocus(field);
  widgets.Show(field, text);
  form.UserChanged(field);
}

void PagesHarness::Click(std::string_view control) {
  widgets.SetFocus(control);
  if (widgets.Kind(control) == ControlKind::kCheckBox)
    widgets.SetChecked(control, !widgets.Checked(control));
  form.UserClicked(control);
}

std::vector<std::string> Names(std::string_view prefix, int first, int last) {
  std::vector<std::string> names;
  for (int i = first; i <= last; ++i) names.push_back(std::string(prefix) + std::to_string(i));
  return names;
}

std::vector<std::string> WritesOf(const std::vector<std::string>& names, std::string_view text) {
  std::vector<std::string> writes;
  writes.reserve(names.size());
  for (const std::string& name : names) writes.push_back(name + "=" + std::string(text));
  return writes;
}

const std::vector<CombinationUnderTest>& CombinationsUnderTest() {
  static const std::vector<CombinationUnderTest> pages = [] {
    std::vector<CombinationUnderTest> under;
    for (const CombinationPage* page : kCombinationPages) {
      const auto guarded = page->GuardButtons();
      under.push_back({.page = page->sheet,
                       .compute = page->computeButton,
                       .first = page->elements[0],
                       .second = page->elements[1],
                       .elements = {page->elements.begin(), page->elements.end()},
                       .total = page->total,
                       .additiveBox = page->additiveBox,
                       .reciprocalBox = page->reciprocalBox,
                       .firstElementBox = page->firstElementBox,
                       .inputLock = page->inputLock,
                       .guardedButtons = {guarded.begin(), guarded.end()},
                       .unguardedButton = page->unguarded == Unguarded::kZeroFill
                                              ? page->zeroFillButton
                                              : page->correctButton});
    }
    return under;
  }();
  return pages;
}

}  // namespace zl::testing
