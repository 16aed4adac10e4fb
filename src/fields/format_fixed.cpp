// SPDX-FileCopyrightText: 2026 The Zentrolab developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <string>

#include "fields/decimal_digits.h"
#include "fields/format.h"
#include "fields/number.h"

namespace zl {

std::string FormatFixed(Number x, int width, int decimals) {
  const detail::DecimalDigits value = detail::ToDecimalDigits(x);
  std::string text(detail::MaxUnpaddedLength(decimals), '\0');
  text.resize(detail::WriteUnpadded(value, width, decimals, text.data()));
  if (text.size() < static_cast<std::size_t>(width > 0 ? width : 0)) {
    text.insert(0, static_cast<std::size_t>(width) - text.size(), ' ');
  }
  return text;
}

}  // namespace zl
