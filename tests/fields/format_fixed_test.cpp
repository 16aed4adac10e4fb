// SPDX-FileCopyrightText: 2026 The Zentrolab developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "fields/format.h"

namespace zl {
namespace {

constexpr long double kInf = std::numeric_limits<long double>::infinity();

struct FixedCase {
  long double value;
  int width;
  int decimals;
  std::string text;
};

void ExpectFormats(const FixedCase& c) {
  SCOPED_TRACE(testing::Message() << "value " << c.value << ", width " << c.width << ", decimals "
                                  << c.decimals);
  EXPECT_EQ(FormatFixed(c.value, c.width, c.decimals), c.text);
}

TEST(FormatFixed, RoundsHalfAwayFromZeroOnTheDecimalDigits) {
  const FixedCase cases[] = {
      {2.5L, 1, 0, "3"},         {-2.5L, 1, 0, "-3"},       {3.5L, 1, 0, "4"},
      {0.125L, 1, 2, "0.13"},    {0.4L, 1, 0, "0"},         {0.5L, 1, 0, "1"},
      {9.9996L, 1, 3, "10.000"}, {999.96L, 1, 1, "1000.0"}, {12.5L, 1, 1, "12.5"},
      {0, 1, 3, "0.000"},        {1e-20L, 1, 3, "0.000"},
  };
  for (const FixedCase& c : cases) ExpectFormats(c);
}

TEST(FormatFixed, PadsToTheWidthButNeverCuts) {
  const FixedCase cases[] = {
      {5, 6, 2, "  5.00"},    {5, 4, 2, "5.00"},     {5, 2, 2, "5.00"},       {-5, 7, 0, "     -5"},
      {kInf, 6, 2, "  +Inf"}, {-kInf, 1, 0, "-Inf"}, {-kInf, 5, 16, " -Inf"},
  };
  for (const FixedCase& c : cases) ExpectFormats(c);
}

TEST(FormatFixed, SignComesFromTheSignBit) {
  const FixedCase cases[] = {
      {-0.0L, 1, 0, "-0"},
      {-0.0L, 1, 2, "-0.00"},
      {-0.3L, 1, 0, "-0"},
      {-1e-30L, 1, 3, "-0.000"},
  };
  for (const FixedCase& c : cases) ExpectFormats(c);
}

TEST(FormatFixed, PlacesBeyondNineteenDigitsAreZeros) {
  const FixedCase cases[] = {
      {123.456L, 10, 16, "123.4560000000000000"},
      {1e30L, 23, 3, "1000000000000000000000000000000.000"},
      {1e-17L, 1, 16, "0.0000000000000000"},
      {1e-9L, 1, 11, "0.00000000100"},
  };
  for (const FixedCase& c : cases) ExpectFormats(c);
}

TEST(FormatFixed, DecimalScaleAbove35SwitchesToScientificForm) {
  const FixedCase cases[] = {
      // 10^36 still reduces to a scale of 35 (its digits start with a 1).
      {1e35L, 1, 3, "100000000000000000000000000000000000.000"},
      {1e36L, 1, 3, "1000000000000000000000000000000000000.000"},
      {2e36L, 23, 3, " 2.00000000000000E+0036"},
      {1e40L, 23, 3, " 1.00000000000000E+0040"},
      {-1e40L, 23, 3, "-1.00000000000000E+0040"},
      {-1e40L, 1, 0, "-1.0E+0040"},
      {1e40L, 30, 0, "     1.00000000000000000E+0040"},
      {5e40L, 10, 0, " 5.0E+0040"},
      // The carry reaches the leading digit, which raises the exponent.
      {9.9999e40L, 10, 0, " 1.0E+0041"},
      // With a leading 1, the extra kept digit is dropped unrounded.
      {1.235e41L, 11, 0, " 1.23E+0041"},
      {1.2996e41L, 11, 0, " 1.30E+0041"},
      {kInf, 30, 0, "                          +Inf"},
  };
  for (const FixedCase& c : cases) ExpectFormats(c);
}

}  // namespace
}  // namespace zl
