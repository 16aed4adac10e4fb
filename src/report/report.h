// SPDX-FileCopyrightText: 2026 The Zentrolab developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A result report as data: each line is a row of pieces joined directly, a
// fixed text, the text of a value field as it stands, or a text chosen by which
// check box or radio button is checked. The pages' reports are built from the
// page descriptions; one function reads any of them through the form.
#pragma once

#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "calc/form.h"

namespace zl {

// The text of a value field, character for character: not parsed, not trimmed.
struct FieldText {
  std::string_view field;
};

struct Option {
  std::string_view control;  // a check box or radio button
  std::string text;          // written while it is checked
};

// The text of the last checked control of `options`, or `otherwise` when none is.
struct CheckedText {
  std::vector<Option> options;  // in the order they are tested
  std::string otherwise;
};

using ReportPiece = std::variant<std::string, FieldText, CheckedText>;
using ReportLine = std::vector<ReportPiece>;  // an empty line has no pieces
using Report = std::vector<ReportLine>;

// How a value line names its field: "name = ".
std::string ValueName(std::string_view name);
// How it writes a unit after the field's text: " unit", or nothing for none.
std::string UnitText(std::string_view unit);
// "name = ", the field's text, " unit".
ReportLine ValueLine(std::string_view name, std::string_view field, std::string_view unit);

// The lines the report writes for what the form shows now. A line break inside
// a field text starts a new line there.
std::vector<std::string> ReportLines(const Report& report, const Form& form);

}  // namespace zl
