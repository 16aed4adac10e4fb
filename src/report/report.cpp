// SPDX-FileCopyrightText: 2026 The Zentrolab developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "report/report.h"

#include "report/line_breaks.h"

namespace zl {
namespace {

struct PieceText {
  const Form& form;

  std::string operator()(const std::string& text) const { return text; }
  std::string operator()(const FieldText& piece) const { return form.Text(piece.field); }
  std::string operator()(const CheckedText& piece) const {
    const std::string* text = &piece.otherwise;
    for (const Option& option : piece.options) {
      if (form.Checked(option.control)) text = &option.text;
    }
    return *text;
  }
};

}  // namespace

std::string ValueName(std::string_view name) {
  std::string text(name);
  return text.append(" = ");
}

std::string UnitText(std::string_view unit) {
  if (unit.empty()) return {};
  std::string text(" ");
  text += unit;  // not " " + std::string(unit), which GCC 12 warns of at -O3 for nothing
  return text;
}

ReportLine ValueLine(std::string_view name, std::string_view field, std::string_view unit) {
  return {ValueName(name), FieldText{field}, UnitText(unit)};
}

std::vector<std::string> ReportLines(const Report& report, const Form& form) {
  std::vector<std::string> lines;
  for (const ReportLine& line : report) {
    std::string text;
    for (const ReportPiece& piece : line) text += std::visit(PieceText{form}, piece);
    lines.push_back(std::move(text));
  }
  return Rebreak(lines);
}

}  // namespace zl
