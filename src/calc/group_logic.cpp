// SPDX-FileCopyrightText: 2026 The Zentrolab developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "calc/group_logic.h"

#include <algorithm>

#include "calc/result_text.h"

namespace zl {
namespace {

const GroupRow& ChosenRow(const Form& form, const CalcGroup& group) {
  for (const GroupRow& row : group.rows) {
    if (!row.radio.empty() && form.Checked(row.radio)) return row;
  }
  return group.rows[group.defaultRow];
}

// Hours, minutes and seconds as they stand: fractions, negative parts and
// minutes or seconds of 60 and more all count.
Number ReadRunTime(const Form& form, const Quantity& runTime) {
  const Number hours = form.Value(runTime.field);
  const Number minutes = form.Value(runTime.minutes);
  const Number seconds = form.Value(runTime.seconds);
  return Add(Add(hours, Div(minutes, 60)), Div(seconds, 3600));
}

void WriteResult(Form& form, const CalcGroup& group, const GroupRow& row, Number x) {
  const Quantity& result = group.quantities[row.result];
  if (!result.IsRunTime()) {
    form.Write(result.field, ResultText(form, x, *row.ladder, group.selector));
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
  for (std::size_t q = 0; q < group.quantities.size(); ++q) {
    if (!group.quantities[q].IsRunTime()) v[q] = form.Value(group.quantities[q].field);
  }
  if (form.HasFocus(group.clearButton)) return;

  const GroupRow& row = ChosenRow(form, group);
  // The run time is read only by the directions that compute from it.
  for (std::size_t q = 0; q < group.quantities.size(); ++q) {
    if (group.quantities[q].IsRunTime() && static_cast<int>(q) != row.result) {
      v[q] = ReadRunTime(form, group.quantities[q]);
    }
  }
  if (!std::ranges::all_of(row.positive, [&](int q) { return v[q] > 0; })) return;
  WriteResult(form, group, row, row.formula(v));
}

}  // namespace zl
