// SPDX-FileCopyrightText: 2026 The Zentrolab developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Binds a page's handlers to its controls by walking its description: every
// change of a value field and the "Вычислить" button run the page's (or the
// group's) compute handler; each mode box, mode pair, unit switch, maintenance
// button and "CLR" its command. Check boxes that are only read get nothing.
#pragma once

#include "calc/combination_pages.h"
#include "calc/form.h"
#include "calc/group_pages.h"
#include "calc/ohm_page.h"

namespace zl {

void BindOhmPage(Form& form, const OhmPage& page);
void BindCombinationPage(Form& form, const CombinationPage& page);
void BindGroupPage(Form& form, const GroupPage& page);

}  // namespace zl
