// SPDX-FileCopyrightText: 2026 The Zentrolab developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "calc/group_logic.h"

#include <algorithm>

#include "calc/result_text.h"

namespace zl {
namespace {

const GroupRadio& ChosenDirection(const Form& form, const CalcGroup& group) {
  for (int result : group.tested) {
    const GroupRadio& radio = group.Direction(result);
    if (form.Checked(radio.name)) return radio;
  }
  return group.Direction(group.byDefault);
}

// Hours, minutes and seconds as they stand: fractions, negative parts and
// minutes or seconds of 60 and more all count.
Number ReadRunTime(const Form& form, const Quantity& runTime) {
  const Number hours = form.Value(runTime.field);
  const Number minutes = form.Value(runTime.minutes);
  const Number seconds = form.Value(runTime.seconds);
  return Add(Add(hours, Div(minutes, 60)), Div(seconds, 3600));
}

void WriteResult(Form& form, const CalcGroup& group, const GroupRadio& direction, Number x) {
  const Quantity& result = group.QuantityAt(direction.result);
  if (!result.IsRunTime()) {
    form.Write(result.field, ResultText(form, x, *direction.ladder, group.selector));
    return;
  }
  // Each write may run the group once more, nested; that run writes the later
  // parts first, and the writes here then find them unchanged.
  const RunTimeTexts split = SplitRunTime(x);
  form.Write(result.field, split.hours);
  form.Write(result.minutes, split.minutes);
  form.Write(result.seconds, split.seconds);
}

}  // namespace

void ComputeGroup(Form& form, const CalcGroup& group) {
  GroupValues v{};
  for (const Quantity& q : group.quantities) {
    if (!q.IsRunTime()) v[q.index] = form.Value(q.field);
  }
  if (form.HasFocus(group.clearButton)) return;

  const GroupRadio& direction = ChosenDirection(form, group);
  // The run time is read only by the directions that compute from it.
  for (const Quantity& q : group.quantities) {
    if (q.IsRunTime() && q.index != direction.result) v[q.index] = ReadRunTime(form, q);
  }
  if (!std::ranges::all_of(direction.positive, [&](int q) { return v[q] > 0; })) return;
  WriteResult(form, group, direction, direction.formula(v));
}

}  // namespace zl
