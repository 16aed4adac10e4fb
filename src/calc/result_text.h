// SPDX-FileCopyrightText: 2026 The Zentrolab developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The text of a result under the precision selector it is given and the
// program-wide maximum-precision switch, both read afresh at every call.
#pragma once

#include <string>
#include <string_view>

#include "calc/form.h"
#include "fields/format.h"
#include "fields/number.h"

namespace zl {

std::string ResultText(const Form& form, Number x, const Ladder& ladder, std::string_view selector);

}  // namespace zl
