// SPDX-FileCopyrightText: 2026 The Zentrolab developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Every control name of every page description and report, checked once
// against the controls the pages build, before any handler is bound: a typo in
// a description stops the program at start-up, and the tests, with its name.
#pragma once

#include <span>

#include "calc/controls.h"
#include "pages/page_table.h"

namespace zl {

// `controls[i]` are the controls `pages[i]` builds. Throws std::logic_error
// listing every name a page uses that it does not build (or builds outside the
// group box the name is read in, or, for a setting that crosses pages, that no
// page builds).
void CheckControlNames(std::span<const PageEntry> pages, std::span<const ControlList> controls);

}  // namespace zl
