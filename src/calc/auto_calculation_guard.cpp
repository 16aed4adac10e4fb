// SPDX-FileCopyrightText: 2026 The Zentrolab developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "calc/auto_calculation_guard.h"

#include <algorithm>

namespace zl {

Number SumLeftToRight(std::span<const Number> values) {
  Number sum = values.front();
  for (Number x : values.subspan(1)) sum = Add(sum, x);
  return sum;
}

bool AutoCalculationAllowed(const Form& form, std::span<const std::string_view> listedButtons,
                            std::span<const Number> inputs, std::string_view inputLock,
                            std::string_view computeButton) {
  if (std::ranges::any_of(listedButtons, [&](auto b) { return form.HasFocus(b); })) return false;
  if (!(SumLeftToRight(inputs) > 0)) return false;
  return !form.Checked(inputLock) || form.HasFocus(computeButton);
}

}  // namespace zl
