// SPDX-FileCopyrightText: 2026 The Zentrolab developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Binds a page's handlers to its controls by walking its description, each
// under the name the description gives it: every change of a value field and
// the "Вычислить" button run the page's (or the group's) compute handler
// (Button6Click, Button22Click ...); each mode box, mode pair, unit switch,
// maintenance button and "CLR" its command (CheckBox6Click, CheckBox3Click,
// Button7Click, Button23Click ...).
//
// Check boxes that are only read get nothing: the handlers of the input locks
// and of the first-element boxes, CheckBox10Click, CheckBox15Click,
// CheckBox17Click, CheckBox23Click and CheckBox25Click, do nothing, and
// CheckBox1 and CheckBox2 have none.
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
