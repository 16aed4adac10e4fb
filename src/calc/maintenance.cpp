// SPDX-FileCopyrightText: 2026 The Zentrolab developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "calc/maintenance.h"

#include <algorithm>
#include <string>
#include <vector>

#include "calc/program_wide.h"
#include "calc/result_text.h"
#include "fields/number.h"

namespace zl {
namespace {

void WriteAll(Form& form, std::span<const std::string_view> fields, std::string_view text) {
  for (std::string_view field : fields) form.Write(field, std::string(text));
}

std::vector<Number> ReadAll(const Form& form, std::span<const LadderedField> fields) {
  std::vector<Number> values;
  values.reserve(fields.size());
  for (const LadderedField& field : fields) values.push_back(form.Value(field.name));
  return values;
}

void WriteAbsolute(Form& form, const LadderedField& field, Number negative,
                   std::string_view selector) {
  form.Write(field.name, ResultText(form, Mul(negative, -1), *field.ladder, selector));
}

}  // namespace

void EmptyFields(Form& form, std::span<const std::string_view> fields) {
  WriteAll(form, fields, "");
}

void ZeroFill(Form& form, std::span<const std::string_view> fields) {
  WriteAll(form, fields, kInitialFieldText);
}

void ClearExceptResult(Form& form, const OhmPage& page) {
  for (const OhmMode& mode : page.modes) {
    if (!form.Checked(mode.box)) continue;
    for (OhmQuantity q : mode.clearedExceptResult) form.Write(page.fields[q].edit, "");
  }
}

std::array<LadderedField, 4> LadderedFields(const OhmPage& page) {
  std::array<LadderedField, 4> fields;
  std::ranges::transform(page.Edits(), fields.begin(), [](std::string_view name) {
    return LadderedField{name, &kStandardLadder};
  });
  return fields;
}

std::array<LadderedField, 11> LadderedFields(const CombinationPage& page) {
  std::array<LadderedField, 11> fields;
  std::ranges::transform(page.elements, fields.begin(), [](std::string_view name) {
    return LadderedField{name, &kElementLadder};
  });
  fields.back() = {page.total, &kStandardLadder};
  return fields;
}

void CorrectNegativesSinglePass(Form& form, std::span<const LadderedField> fields,
                                std::string_view selector) {
  const std::vector<Number> values = ReadAll(form, fields);
  for (size_t i = 0; i < fields.size(); ++i) {
    if (values[i] < 0) WriteAbsolute(form, fields[i], values[i], selector);
  }
}

void CorrectNegativesRepeatedScan(Form& form, std::span<const LadderedField> fields,
                                  std::string_view selector) {
  // Ends: a correction never makes a field negative (+Inf reads back as 0).
  for (;;) {
    const std::vector<Number> values = ReadAll(form, fields);
    auto negative = std::ranges::find_if(values, [](Number x) { return x < 0; });
    if (negative == values.end()) return;
    WriteAbsolute(form, fields[negative - values.begin()], *negative, selector);
  }
}

}  // namespace zl
