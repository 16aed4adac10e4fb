// SPDX-FileCopyrightText: 2026 The Zentrolab developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "fields/number.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <string>

namespace zl {
namespace {

// Checks the checked arithmetic in number.h: Add, Sub, Mul, Div, Sqrt and Trunc throw an FpError
// carrying the FpFault of the matching x87 trap, while results that are defined, underflowing or
// inexact come back without a fault. Each fault row holds a lambda that runs inside a try.
// Reaching the line after the call means nothing was thrown. Separate tests pin the three fault
// messages and Trunc's cut toward zero over the whole int64 range.
constexpr long double kInf = std::numeric_limits<long double>::infinity();
constexpr long double kMax = std::numeric_limits<long double>::max();
constexpr long double kMinNormal = std::numeric_limits<long double>::min();
// 2^63 is one past the int64 maximum; the tests expect Trunc(kTwoTo63 - 1) to equal that maximum,
// so they assume long double holds 63-bit integers exactly.
constexpr long double kTwoTo63 = 9223372036854775808.0L;

struct FaultCase {
  const char* name;
  // The lambdas discard their results, since only the thrown fault is checked.
  std::function<void()> operation;
  FpFault fault;
};

TEST(CheckedArithmetic, RaisesTheFaultOfTheX87Traps) {
  // A finite nonzero numerator over either sign of zero is division by zero, even a subnormal one;
  // undefined forms, square roots of negatives and Trunc outside int64 are invalid; finite
  // operands whose result passes the maximum overflow, 1 / denorm_min included.
  const FaultCase cases[] = {
      {"finite / 0", [] { Div(1, 0); }, FpFault::kDivisionByZero},
      {"negative / -0", [] { Div(-5, -0.0L); }, FpFault::kDivisionByZero},
      {"tiny / 0", [] { Div(std::numeric_limits<long double>::denorm_min(), 0); },
       FpFault::kDivisionByZero},
      {"0 / 0", [] { Div(0, 0); }, FpFault::kInvalid},
      {"inf - inf", [] { Sub(kInf, kInf); }, FpFault::kInvalid},
      {"inf + -inf", [] { Add(kInf, -kInf); }, FpFault::kInvalid},
      {"inf * 0", [] { Mul(kInf, 0); }, FpFault::kInvalid},
      {"0 * -inf", [] { Mul(0, -kInf); }, FpFault::kInvalid},
      {"inf / inf", [] { Div(kInf, -kInf); }, FpFault::kInvalid},
      {"sqrt(-1)", [] { Sqrt(-1); }, FpFault::kInvalid},
      {"sqrt(-inf)", [] { Sqrt(-kInf); }, FpFault::kInvalid},
      {"trunc(2^63)", [] { Trunc(kTwoTo63); }, FpFault::kInvalid},
      {"trunc(-2^63 - 2)", [] { Trunc(-kTwoTo63 - 2); }, FpFault::kInvalid},
      {"trunc(inf)", [] { Trunc(kInf); }, FpFault::kInvalid},
      {"max * 2", [] { Mul(kMax, 2); }, FpFault::kOverflow},
      {"max + max", [] { Add(kMax, kMax); }, FpFault::kOverflow},
      {"-max - max", [] { Sub(-kMax, kMax); }, FpFault::kOverflow},
      {"max / 0.5", [] { Div(kMax, 0.5L); }, FpFault::kOverflow},
      {"1 / tiny", [] { Div(1, std::numeric_limits<long double>::denorm_min()); },
       FpFault::kOverflow},
  };
  for (const FaultCase& c : cases) {
    SCOPED_TRACE(c.name);
    try {
      c.operation();
      ADD_FAILURE() << "no fault raised";
    } catch (const FpError& e) {
      EXPECT_EQ(e.Fault(), c.fault);
    }
  }
}

TEST(CheckedArithmetic, FaultMessagesEndWithAFullStop) {
  EXPECT_STREQ(FpError(FpFault::kOverflow).what(), "Floating point overflow.");
  EXPECT_STREQ(FpError(FpFault::kDivisionByZero).what(), "Floating point division by zero.");
  EXPECT_STREQ(FpError(FpFault::kInvalid).what(), "Invalid floating point operation.");
}

TEST(CheckedArithmetic, DefinedInfinityArithmeticUnderflowAndInexactPassSilently) {
  // An infinite numerator over zero is a defined infinity, so only finite numerators raise
  // division by zero.
  EXPECT_EQ(Div(kInf, 0), kInf);
  EXPECT_EQ(Div(-kInf, 0), -kInf);
  EXPECT_EQ(Mul(kInf, -2), -kInf);
  EXPECT_EQ(Add(kInf, kMax), kInf);
  EXPECT_EQ(Sub(1, kInf), -kInf);
  EXPECT_EQ(Div(1, kInf), 0);
  EXPECT_EQ(Sqrt(kInf), kInf);
  // The square root of -0 is -0, not an invalid operation.
  EXPECT_TRUE(std::signbit(Sqrt(-0.0L)));
  // The product of two minimum normals underflows to zero without a fault.
  EXPECT_EQ(Mul(kMinNormal, kMinNormal), 0);
  const long double subnormal = Div(kMinNormal, 4);
  EXPECT_GT(subnormal, 0);
  EXPECT_LT(subnormal, kMinNormal);
  // 1/3 is inexact, yet times 3 it rounds back to exactly 1 and raises nothing.
  EXPECT_EQ(Mul(Div(1, 3), 3), 1);
  EXPECT_EQ(Mul(kMax, 1), kMax);
}

TEST(CheckedArithmetic, TruncCutsTowardZeroAcrossTheWholeInt64Range) {
  EXPECT_EQ(Trunc(2.7L), 2);
  EXPECT_EQ(Trunc(-2.7L), -2);
  EXPECT_EQ(Trunc(kTwoTo63 - 1), std::numeric_limits<std::int64_t>::max());
  EXPECT_EQ(Trunc(-kTwoTo63), std::numeric_limits<std::int64_t>::min());
  // Cut first, then range-checked: just below 2^63 still fits.
  EXPECT_EQ(Trunc(kTwoTo63 - 0.5L), std::numeric_limits<std::int64_t>::max());
}

}  // namespace
}  // namespace zl
