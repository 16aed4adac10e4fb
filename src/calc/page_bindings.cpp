// SPDX-FileCopyrightText: 2026 The Zentrolab developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "calc/page_bindings.h"

#include "calc/combination_logic.h"
#include "calc/group_logic.h"
#include "calc/maintenance.h"
#include "calc/ohm_logic.h"
#include "calc/unit_switch.h"

namespace zl {

// The descriptions are program-long constants, so the handlers may keep references.

void BindOhmPage(Form& form, const OhmPage& page) {
  auto compute = [&form, &page] { ComputeOhm(form, page); };
  for (std::string_view field : page.Edits())
    form.BindChange(field, page.computeButton.Name(), compute);
  form.BindClick(page.computeButton, compute);
  for (const OhmMode& mode : page.modes) {
    form.BindClick(mode.box, [&form, &page, &mode] { ClickOhmMode(form, page, mode); });
  }
  form.BindClick(page.clearExceptResultButton, [&form, &page] { ClearExceptResult(form, page); });
  form.BindClick(page.clearAllButton, [&form, &page] { EmptyFields(form, page.Edits()); });
  form.BindClick(page.zeroFillButton, [&form, &page] { ZeroFill(form, page.Edits()); });
  form.BindClick(page.correctButton, [&form, &page] {
    CorrectNegativesSinglePass(form, LadderedFields(page), page.selector);
  });
}

void BindCombinationPage(Form& form, const CombinationPage& page) {
  auto compute = [&form, &page] { ComputeCombination(form, page); };
  for (std::string_view field : page.AllFields())
    form.BindChange(field, page.computeButton.Name(), compute);
  form.BindClick(page.computeButton, compute);
  form.BindClick(page.additiveBox,
                 [&form, &page] { ClickModePair(form, page.additiveBox, page.reciprocalBox); });
  form.BindClick(page.reciprocalBox,
                 [&form, &page] { ClickModePair(form, page.reciprocalBox, page.additiveBox); });
  form.BindClick(page.unitSwitch, [&form, &page] { SwitchUnits(form, page); });
  form.BindClick(page.clearElementsButton, [&form, &page] { EmptyFields(form, page.elements); });
  form.BindClick(page.clearRestButton,
                 [&form, &page] { EmptyFields(form, page.FieldsAfterFirst()); });
  form.BindClick(page.zeroFillButton, [&form, &page] { ZeroFill(form, page.AllFields()); });
  form.BindClick(page.correctButton, [&form, &page] {
    CorrectNegativesRepeatedScan(form, LadderedFields(page), page.selector);
  });
}

void BindGroupPage(Form& form, const GroupPage& page) {
  for (const CalcGroup& group : page.groups) {
    auto compute = [&form, &group] { ComputeGroup(form, group); };
    for (const GroupField& field : group.fields)
      form.BindChange(field.name, group.computeButton.Name(), compute);
    form.BindClick(group.computeButton, compute);
    // The button holds the focus while it writes, so its writes compute nothing.
    form.BindClick(group.clearButton, [&form, &group] { ZeroFill(form, group.cleared); });
  }
}

}  // namespace zl
