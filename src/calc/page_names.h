// SPDX-FileCopyrightText: 2026 The Zentrolab developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Every control name a page description gives its logic, with where that
// control must stand: the names are the spine of the page logic, and a name
// that the page does not build is a typo the window would meet only when the
// name is first used.
#pragma once

#include <string_view>
#include <vector>

#include "calc/combination_pages.h"
#include "calc/group_pages.h"
#include "calc/ohm_page.h"

namespace zl {

struct NameUse {
  std::string_view name;
  // The group box that must hold the control (a group's field, radio button or
  // button); empty: anywhere on the page.
  std::string_view group = {};
  // A setting that crosses pages (the maximum-precision switch, the Ohm's law
  // page's selector): built by whichever page holds it.
  bool otherPage = false;
};

std::vector<NameUse> NamesUsed(const OhmPage& page);
std::vector<NameUse> NamesUsed(const CombinationPage& page);
std::vector<NameUse> NamesUsed(const GroupPage& page);

}  // namespace zl
