// SPDX-FileCopyrightText: 2026 The Zentrolab developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The unit switch of a combination page: converts all eleven fields by exactly
// 1000 and relabels the page.
#pragma once

#include "calc/combination_pages.h"
#include "calc/form.h"

namespace zl {

// Runs after the switch has changed its state. No guard: every field is converted,
// and each write runs the page's compute handler like an edit would. An overflow
// stops at the failing field: the later fields and the labels keep their old state.
void SwitchUnits(Form& form, const CombinationPage& page);

}  // namespace zl
