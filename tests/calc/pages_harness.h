// SPDX-FileCopyrightText: 2026 The Zentrolab developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The six pages in their start state on fake widgets, driven as the window
// drives them: a user's edit or click gives the control the focus, the
// control shows its new text or state, then the form runs the bound handler.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "calc/form.h"
#include "fake_widgets.h"

namespace zl::testing {

class PagesHarness {
 public:
  PagesHarness();

  // Prepares a case: sets texts without any event.
  void Set(std::initializer_list<std::pair<std::string_view, std::string_view>> texts);
  void Check(std::string_view box, bool on = true);
  // The user types `text` into `field`.
  void Type(std::string_view field, std::string_view text);
  // The user clicks a button, or a check box (which toggles its state).
  void Click(std::string_view control);

  std::string Text(std::string_view name) const { return widgets.Text(name); }
  bool Checked(std::string_view name) const { return widgets.Checked(name); }
  // The raw text writes made since the last call, as "Edit13=3.000".
  std::vector<std::string> TakeWrites() { return widgets.TakeWrites(); }

  FakeWidgets widgets;
  Form form{widgets};
};

// "Edit1", "Edit2" ... "Edit10" for ("Edit", 1, 10).
std::vector<std::string> Names(std::string_view prefix, int first, int last);
// Each name followed by "=text", as the write log shows it.
std::vector<std::string> WritesOf(const std::vector<std::string>& names, std::string_view text);

// The controls of one combination page that the tests drive, named by its description.
struct CombinationUnderTest {
  std::string_view page;  // its sheet, for failure messages
  std::string_view compute;
  std::string_view first;             // element 1
  std::string_view second;            // element 2
  std::vector<std::string> elements;  // 1 to 10
  std::string_view total;
  std::string_view additiveBox;
  std::string_view reciprocalBox;
  std::string_view firstElementBox;
  std::string_view inputLock;
  std::vector<std::string_view> guardedButtons;
  std::string_view unguardedButton;  // the maintenance button outside the focus guard
};

// The resistor, capacitor and inductor pages.
const std::vector<CombinationUnderTest>& CombinationsUnderTest();

}  // namespace zl::testing
