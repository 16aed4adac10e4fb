// SPDX-FileCopyrightText: 2026 The Zentrolab developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The maintenance commands of the four large pages, as four kinds of command
// over lists of fields. Every write runs the page's compute handler, whose guard
// decides by the focused button whether it computes.
#pragma once

#include <array>
#include <span>
#include <string_view>

#include "calc/combination_pages.h"
#include "calc/form.h"
#include "calc/ohm_page.h"
#include "fields/format.h"

namespace zl {

// Empties the fields one after another, in the given order.
void EmptyFields(Form& form, std::span<const std::string_view> fields);

// Writes "0." into the fields one after another, in the given order.
void ZeroFill(Form& form, std::span<const std::string_view> fields);

// Ohm's law page: empties the fields of the checked mode's row.
void ClearExceptResult(Form& form, const OhmPage& page);

// A field and the ladder its corrected number is written with.
struct LadderedField {
  std::string_view name;
  const Ladder* ladder;
};

std::array<LadderedField, 4> LadderedFields(const OhmPage& page);
std::array<LadderedField, 11> LadderedFields(const CombinationPage& page);

// Reads every field first, then writes the absolute value of each negative one,
// formatted with the given precision selector.
void CorrectNegativesSinglePass(Form& form, std::span<const LadderedField> fields,
                                std::string_view selector);

// Corrects the first negative field, then reads every field afresh (a correction
// may have recalculated one) and starts over, until none reads below zero.
void CorrectNegativesRepeatedScan(Form& form, std::span<const LadderedField> fields,
                                  std::string_view selector);

}  // namespace zl
