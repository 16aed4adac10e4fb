// SPDX-FileCopyrightText: 2026 The Zentrolab developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "calc/combination_logic.h"

#include <array>
#include <span>

#include "calc/auto_calculation_guard.h"
#include "calc/result_text.h"
#include "fields/number.h"

namespace zl {
namespace {

using Elements = std::array<Number, 10>;

// Sum of 1/x over the positive values only: every reciprocal is of a positive value.
Number SumOfPositiveReciprocals(std::span<const Number> values) {
  Number g = 0;
  for (Number x : values) {
    if (x > 0) g = Add(g, Div(1, x));
  }
  return g;
}

void WriteTotal(Form& form, const CombinationPage& page, Number total) {
  form.Write(page.total, ResultText(form, total, kStandardLadder, page.selector));
}

void WriteFirstElement(Form& form, const CombinationPage& page, Number first) {
  form.Write(page.elements[0], ResultText(form, first, kElementLadder, page.selector));
}

void ApplyAdditiveRule(Form& form, const CombinationPage& page, const Elements& e, Number total) {
  if (!form.Checked(page.firstElementBox)) {
    WriteTotal(form, page, SumLeftToRight(e));  // positive: the sum guard passed
    return;
  }
  const Number first = Sub(total, SumLeftToRight(std::span(e).subspan(1)));
  if (first > 0) WriteFirstElement(form, page, first);
}

void ApplyReciprocalRule(Form& form, const CombinationPage& page, const Elements& e,
                         Number wanted) {
  if (!form.Checked(page.firstElementBox)) {
    const Number g = SumOfPositiveReciprocals(e);
    // g is 0 only when every positive element is infinite: 1/0 is then reported.
    const Number total = Div(1, g);
    if (g > 0) WriteTotal(form, page, total);
    return;
  }
  const auto others = std::span(e).subspan(1);
  if (!(SumLeftToRight(others) > 0 && wanted > 0)) return;
  const Number g = SumOfPositiveReciprocals(others);
  const Number totalConductance = Div(1, wanted);
  // Otherwise the other elements alone already give a total no larger than the wanted one.
  if (!(g < totalConductance)) return;
  WriteFirstElement(form, page, Div(1, Sub(totalConductance, g)));
}

}  // namespace

void ComputeCombination(Form& form, const CombinationPage& page) {
  Elements e;
  for (size_t i = 0; i < e.size(); ++i) e[i] = form.Value(page.elements[i]);
  const Number total = form.Value(page.total);

  // The sum is of elements 1 to 10, element 1 too even when it is the value to
  // compute; the total never counts.
  if (!AutoCalculationAllowed(form, page.GuardButtons(), e, page.inputLock, page.computeButton))
    return;

  // The reciprocal-rule box is never read: the additive box alone decides.
  if (form.Checked(page.additiveBox)) {
    ApplyAdditiveRule(form, page, e, total);
  } else {
    ApplyReciprocalRule(form, page, e, total);
  }
}

void ClickModePair(Form& form, std::string_view clicked, std::string_view partner) {
  // Each state change runs the partner's handler nested; it finds nothing more to change.
  if (form.Checked(clicked)) form.SetChecked(partner, false);
  if (!form.Checked(clicked)) form.SetChecked(partner, true);
}

}  // namespace zl
