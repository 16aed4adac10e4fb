// SPDX-FileCopyrightText: 2026 The Zentrolab developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The auto-calculation guard of the four large pages: the Ohm's law page and
// the three combination pages compute only when it lets them.
#pragma once

#include <span>
#include <string_view>

#include "calc/form.h"
#include "fields/number.h"

namespace zl {

// The values added one after another, first to last.
Number SumLeftToRight(std::span<const Number> values);

// False while one of the listed maintenance buttons holds the focus, while the
// inputs added in their order give 0 or less, or while the input lock is checked
// and the compute button does not hold the focus. The tests run in that order,
// so a focused listed button stops the handler before the sum can overflow.
bool AutoCalculationAllowed(const Form& form, std::span<const std::string_view> listedButtons,
                            std::span<const Number> inputs, std::string_view inputLock,
                            std::string_view computeButton);

}  // namespace zl
