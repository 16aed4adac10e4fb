// SPDX-FileCopyrightText: 2026 The Zentrolab developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "pages_harness.h"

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
  CheckControlNames(PageTable(), controls);
  for (const PageEntry& page : PageTable()) page.bind(form);
}

void PagesHarness::Set(std::initializer_list<std::pair<std::string_view, std::string_view>> texts) {
  for (const auto& [name, text] : texts) widgets.texts[widgets.Require(name)] = text;
}

void PagesHarness::Check(std::string_view box, bool on) { widgets.SetChecked(box, on); }

void PagesHarness::Type(std::string_view field, std::string_view text) {
  widgets.focus = widgets.Require(field);
  widgets.texts[widgets.focus] = text;
  form.UserChanged(field);
}

void PagesHarness::Click(std::string_view control) {
  widgets.focus = widgets.Require(control);
  if (control.starts_with("CheckBox")) widgets.SetChecked(control, !widgets.Checked(control));
  form.UserClicked(control);
}

std::vector<std::string> PagesHarness::TakeWrites() { return std::exchange(widgets.writes, {}); }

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

const std::vector<CombinationUnderTest> kCombinationsUnderTest = {
    {.page = "resistors",
     .compute = "Button1",
     .first = "Edit1",
     .second = "Edit2",
     .elements = Names("Edit", 1, 10),
     .total = "Edit11",
     .additiveBox = "CheckBox4",
     .reciprocalBox = "CheckBox5",
     .firstElementBox = "CheckBox1",
     .inputLock = "CheckBox2",
     .guardedButtons = {"Button2", "Button4", "Button5"},
     .unguardedButton = "Button3"},
    {.page = "capacitors",
     .compute = "Button11",
     .first = "Edit16",
     .second = "Edit17",
     .elements = Names("Edit", 16, 25),
     .total = "Edit26",
     .additiveBox = "CheckBox13",
     .reciprocalBox = "CheckBox14",
     .firstElementBox = "CheckBox15",
     .inputLock = "CheckBox17",
     .guardedButtons = {"Button12", "Button13", "Button14"},
     .unguardedButton = "Button15"},
    {.page = "inductors",
     .compute = "Button28",
     .first = "Edit47",
     .second = "Edit48",
     .elements = Names("Edit", 47, 56),
     .total = "Edit57",
     .additiveBox = "CheckBox21",
     .reciprocalBox = "CheckBox22",
     .firstElementBox = "CheckBox23",
     .inputLock = "CheckBox25",
     .guardedButtons = {"Button29", "Button30", "Button32"},
     .unguardedButton = "Button31"},
};

}  // namespace zl::testing
