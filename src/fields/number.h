// SPDX-FileCopyrightText: 2026 The Zentrolab developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Checked extended-precision arithmetic: the x87 rules with the overflow,
// division-by-zero and invalid-operation traps enabled. Underflow and inexact
// results pass silently. No NaN ever exists in this system: every operation
// that would make one throws instead.
#pragma once

#include <cmath>
#include <cstdint>
#include <exception>
#include <limits>

namespace zl {

static_assert(std::numeric_limits<long double>::digits == 64,
              "Zentrolab needs the 80-bit x87 extended type (64-bit significand)");
static_assert(std::numeric_limits<long double>::max_exponent == 16384);

using Number = long double;

enum class FpFault { kOverflow, kDivisionByZero, kInvalid };

class FpError : public std::exception {
 public:
  explicit FpError(FpFault fault) noexcept : fault_(fault) {}
  FpFault Fault() const noexcept { return fault_; }
  // "Floating point overflow." / "Floating point division by zero." /
  // "Invalid floating point operation."
  const char* what() const noexcept override;

 private:
  FpFault fault_;
};

namespace detail {
// A result that is NaN came from an invalid operation; an infinite result from
// finite operands is an overflow.
inline Number Checked(Number r, bool operandsFinite) {
  if (std::isnan(r)) throw FpError(FpFault::kInvalid);
  if (std::isinf(r) && operandsFinite) throw FpError(FpFault::kOverflow);
  return r;
}
}  // namespace detail

inline Number Add(Number a, Number b) {
  return detail::Checked(a + b, std::isfinite(a) && std::isfinite(b));
}
inline Number Sub(Number a, Number b) {
  return detail::Checked(a - b, std::isfinite(a) && std::isfinite(b));
}
inline Number Mul(Number a, Number b) {
  return detail::Checked(a * b, std::isfinite(a) && std::isfinite(b));
}
inline Number Div(Number a, Number b) {
  // x87: only a finite nonzero dividend raises division by zero; 0/0 is invalid
  // and infinity/0 is infinity without an error.
  if (b == 0 && a != 0 && std::isfinite(a)) throw FpError(FpFault::kDivisionByZero);
  return detail::Checked(a / b, std::isfinite(a) && std::isfinite(b));
}
inline Number Sqrt(Number a) {
  if (a < 0) throw FpError(FpFault::kInvalid);
  return std::sqrt(a);
}
// Truncation toward zero to a 64-bit signed integer; outside that range the
// x87 conversion is an invalid operation.
inline std::int64_t Trunc(Number a) {
  constexpr Number kLimit = 9223372036854775808.0L;  // 2^63, exact
  Number t = std::trunc(a);
  if (!(t >= -kLimit && t < kLimit)) throw FpError(FpFault::kInvalid);
  return static_cast<std::int64_t>(t);
}

}  // namespace zl
