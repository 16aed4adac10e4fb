// SPDX-FileCopyrightText: 2026 The Zentrolab developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Decimal scaling shared by parsing and formatting: powers of ten are the
// extended values nearest to them, applied in up to three rounded steps.
#pragma once

#include <array>

#include "fields/number.h"

namespace zl::detail {

// Scales of this magnitude or more are never computed (the parser answers
// infinity or zero at once).
inline constexpr int kScaleLimit = 5120;

// 10^0 .. 10^31; those up to 10^27 are exact.
inline constexpr std::array<Number, 32> kUnitPowers = {
    1e0L,  1e1L,  1e2L,  1e3L,  1e4L,  1e5L,  1e6L,  1e7L,  1e8L,  1e9L,  1e10L,
    1e11L, 1e12L, 1e13L, 1e14L, 1e15L, 1e16L, 1e17L, 1e18L, 1e19L, 1e20L, 1e21L,
    1e22L, 1e23L, 1e24L, 1e25L, 1e26L, 1e27L, 1e28L, 1e29L, 1e30L, 1e31L};
// 10^(32 j) for j = 0 .. 15.
inline constexpr std::array<Number, 16> kMediumPowers = {
    1e0L,   1e32L,  1e64L,  1e96L,  1e128L, 1e160L, 1e192L, 1e224L,
    1e256L, 1e288L, 1e320L, 1e352L, 1e384L, 1e416L, 1e448L, 1e480L};
// 10^(512 j) for j = 0 .. 9, enough for every scale below kScaleLimit.
inline constexpr std::array<Number, 10> kLargePowers = {
    1e0L, 1e512L, 1e1024L, 1e1536L, 1e2048L, 1e2560L, 1e3072L, 1e3584L, 1e4096L, 1e4608L};

// The three factors whose product stands for 10^k, 0 <= k < kScaleLimit.
struct PowerOfTenFactors {
  Number unit;
  Number medium;
  Number large;
};

inline PowerOfTenFactors FactorsOfPowerOfTen(int k) {
  return {kUnitPowers[k % 32], kMediumPowers[(k / 32) % 16], kLargePowers[k / 512]};
}

// v * 10^k; a product beyond the range throws FpError(kOverflow). A factor of 1
// is skipped, which changes nothing since multiplying by 1 is exact.
inline Number MultiplyByPowerOfTen(Number v, int k) {
  const PowerOfTenFactors f = FactorsOfPowerOfTen(k);
  v = Mul(v, f.unit);
  if (f.medium != 1) v = Mul(v, f.medium);
  if (f.large != 1) v = Mul(v, f.large);
  return v;
}

// v / 10^k; a quotient below the range becomes subnormal or 0 silently.
inline Number DivideByPowerOfTen(Number v, int k) {
  const PowerOfTenFactors f = FactorsOfPowerOfTen(k);
  v = Div(v, f.unit);
  if (f.medium != 1) v = Div(v, f.medium);
  if (f.large != 1) v = Div(v, f.large);
  return v;
}

}  // namespace zl::detail
