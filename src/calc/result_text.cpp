// SPDX-FileCopyrightText: 2026 The Zentrolab developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "calc/result_text.h"

#include "calc/program_wide.h"

namespace zl {

std::string ResultText(const Form& form, Number x, const Ladder& ladder,
                       std::string_view selector) {
  return FormatResult(x, ladder, form.Text(selector), form.Checked(kMaxPrecisionBox));
}

}  // namespace zl
