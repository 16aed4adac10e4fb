// SPDX-FileCopyrightText: 2026 The Zentrolab developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "calc/unit_switch.h"

#include <array>

#include "calc/result_text.h"
#include "fields/number.h"

namespace zl {

void SwitchUnits(Form& form, const CombinationPage& page) {
  constexpr Number kFactor = 1000;
  const bool toAltUnit = form.Checked(page.unitSwitch);
  const bool divide = toAltUnit == page.checkingDivides;
  auto convert = [&](Number x) { return divide ? Div(x, kFactor) : Mul(x, kFactor); };

  // Everything is read before the first write: the writes run the compute handler,
  // which may rewrite the total or element 1.
  std::array<Number, 10> elements;
  for (size_t i = 0; i < elements.size(); ++i) elements[i] = form.Value(page.elements[i]);
  const Number total = form.Value(page.total);

  for (size_t i = 0; i < elements.size(); ++i) {
    form.Write(page.elements[i],
               ResultText(form, convert(elements[i]), kElementLadder, page.selector));
  }
  form.Write(page.total, ResultText(form, convert(total), kStandardLadder, page.selector));

  const std::string unit(toAltUnit ? page.altUnit : page.baseUnit);
  if (page.totalUnitLabelFirst) form.Write(page.totalUnitLabel, unit);
  for (std::string_view label : page.elementUnitLabels) form.Write(label, unit);
  if (!page.totalUnitLabelFirst) form.Write(page.totalUnitLabel, unit);
}

}  // namespace zl
