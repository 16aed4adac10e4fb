// SPDX-FileCopyrightText: 2026 The Zentrolab developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The calculation groups of the coil page and the page of useful calculations:
// one engine over the group descriptions.
#pragma once

#include "calc/form.h"
#include "calc/group_pages.h"

namespace zl {

// Reads the group, and unless its "CLR" button holds the focus computes the
// direction of the first checked radio button (else the default one) from
// inputs that are all > 0, and writes the result.
void ComputeGroup(Form& form, const CalcGroup& group);

}  // namespace zl
