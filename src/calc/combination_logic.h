// SPDX-FileCopyrightText: 2026 The Zentrolab developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The resistor, capacitor and inductor pages: one compute handler and one mode
// pair rule, applied to a page description.
#pragma once

#include <string_view>

#include "calc/combination_pages.h"
#include "calc/form.h"

namespace zl {

// The total from elements 1 to 10, or element 1 from the total and elements 2 to 10.
void ComputeCombination(Form& form, const CombinationPage& page);

// The box `clicked` has changed its state; keep exactly one of it and `partner` checked.
void ClickModePair(Form& form, std::string_view clicked, std::string_view partner);

}  // namespace zl
