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

ReportLine ValueLine(std::string_view label, std::string_view field, std::string_view unit) {
  return {std::string(label), FieldText{field}, std::string(unit)};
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
