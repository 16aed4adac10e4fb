// SPDX-FileCopyrightText: 2026 The Zentrolab developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "fields/number.h"

namespace zl {

const char* FpError::what() const noexcept {
  switch (fault_) {
    case FpFault::kOverflow:
      return "Floating point overflow.";
    case FpFault::kDivisionByZero:
      return "Floating point division by zero.";
    case FpFault::kInvalid:
      break;
  }
  return "Invalid floating point operation.";
}

}  // namespace zl
