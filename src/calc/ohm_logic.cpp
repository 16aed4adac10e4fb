// SPDX-FileCopyrightText: 2026 The Zentrolab developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "calc/ohm_logic.h"

#include "calc/auto_calculation_guard.h"
#include "calc/result_text.h"

namespace zl {

void ComputeOhm(Form& form, const OhmPage& page) {
  OhmValues v;  // working copies: a later mode sees an earlier mode's unrounded result
  for (int q = kU; q <= kP; ++q) v[q] = form.Value(page.fields[q].edit);

  // The sum is U + I + R + P: the result field and the disabled one count too.
  if (!AutoCalculationAllowed(form, page.GuardButtons(), v, page.inputLock, page.computeButton))
    return;

  for (const OhmMode& mode : page.modes) {
    if (!form.Checked(mode.box)) continue;
    if (mode.denominator && !(v[*mode.denominator] > 0)) continue;
    v[mode.result] = mode.formula(v);
    // The write runs this handler again, nested, on the rounded text.
    form.Write(page.fields[mode.result].edit,
               ResultText(form, v[mode.result], kStandardLadder, page.selector));
  }
}

void ClickOhmMode(Form& form, const OhmPage& page, const OhmMode& mode) {
  if (!form.HasFocus(mode.box)) return;
  for (int q = kU; q <= kP; ++q) form.SetEnabled(page.fields[q].edit, q != mode.disabled);
  for (const OhmMode& other : page.modes) {
    if (other.box != mode.box) form.SetChecked(other.box, false);
  }
  // A click on the checked box took its check away: put it back (runs this handler once more).
  form.SetChecked(mode.box, true);
}

}  // namespace zl
