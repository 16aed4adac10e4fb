// SPDX-FileCopyrightText: 2026 The Zentrolab developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "fields/number.h"

namespace zl {

const char* FpError::what() const noexcept {
  switch (fault_) {
    case FpFault::Overflow:
      return "Floating point overflow.";
    case FpFault::DivisionByZero:
      return "Floating point division by zero.";
    case FpFault::Invalid:
      break;
  }
  return "Invalid floating point operation.";
}

}  // namespace zl
