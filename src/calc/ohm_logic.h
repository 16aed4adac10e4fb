// SPDX-FileCopyrightText: 2026 The Zentrolab developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The Ohm's law page: its compute handler and its eight mode check boxes.
#pragma once

#include "calc/form.h"
#include "calc/ohm_page.h"

namespace zl {

// Guards, then computes every checked mode in table order.
void ComputeOhm(Form& form, const OhmPage& page);

// A click on a mode check box: acts only while the box holds the focus, so the
// state changes it makes to the other boxes run their handlers to no effect.
void ClickOhmMode(Form& form, const OhmPage& page, const OhmMode& mode);

}  // namespace zl
