// SPDX-FileCopyrightText: 2026 The Zentrolab developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "fields/format.h"
#include "fields/number.h"

namespace zl {
namespace {

struct ResultCase {
  long double value;
  const char* selector;
  bool maxPrecision;
  std::string text;
};

void ExpectLadder(const Ladder& ladder, const ResultCase& c) {
  SCOPED_TRACE(testing::Message() << "value " << c.value << ", selector \"" << c.selector
                                  << "\", max precision " << c.maxPrecision);
  EXPECT_EQ(FormatResult(c.value, ladder, c.selector, c.maxPrecision), c.text);
}

TEST(FormatResult, StandardLadder) {
  const ResultCase cases[] = {
      {3, "3", false, "3.000"},
      {Div(1, 3), "3", false, "0.333"},
      {Div(1, 30), "3", false, "0.0333"},
      {0.05L, "6", false, "0.0500"},
      {Div(1, 300000), "3", false, "0.00000333"},
      {0, "3", false, "0"},
      {0, "", true, "0"},
      {1e-18L, "3", true, "0"},
      {-5.5L, "3", false, "-6"},
      {-0.3L, "3", false, "-0"},
      {-0.0L, "3", false, "-0"},
      {2, "3", true, "2.0000000000000000"},
      {2.5L, "0", false, "3"},
      {2.5L, "9", false, "2.500"},
      {1e40L, "3", false, "1.00000000000000E+0040"},
      {-1e40L, "3", false, "-1.0E+0040"},
      // The 35-character text keeps its first 27 characters.
      {1e30L, "3", false, "100000000000000000000000000"},
      {std::numeric_limits<long double>::infinity(), "3", false, "+Inf"},
      {-std::numeric_limits<long double>::infinity(), "3", true, "-Inf"},
  };
  for (const ResultCase& c : cases) ExpectLadder(kStandardLadder, c);
}

TEST(FormatResult, OnlyTheWholeSelectorTextZeroToSixCounts) {
  const ResultCase cases[] = {
      {2.5L, "0", false, "3"},       {2.5L, "1", false, "2.5"},
      {2.5L, "2", false, "2.50"},    {2.5L, "4", false, "2.5000"},
      {2.5L, "5", false, "2.50000"}, {2.5L, "6", false, "2.500000"},
      {2.5L, "", false, "2.500"},    {2.5L, "7", false, "2.500"},
      {2.5L, "00", false, "2.500"},  {2.5L, " 0", false, "2.500"},
      {2.5L, "a", false, "2.500"},   {2.5L, "0", true, "2.5000000000000000"},
  };
  for (const ResultCase& c : cases) ExpectLadder(kStandardLadder, c);
}

TEST(FormatResult, ThresholdsAreStrictAndNearestToTheirDecimals) {
  // A double 0.1 lies above the extended 0.1, so a wrongly typed threshold
  // would already take the value 0.1 itself into the next step.
  const long double below = 0;
  const ResultCase cases[] = {
      {0.1L, "3", false, "0.100"},
      {std::nextafter(0.1L, below), "3", false, "0.1000"},
      {0.01L, "3", false, "0.0100"},
      {std::nextafter(0.01L, below), "3", false, "0.01000"},
      {1e-4L, "3", false, "0.000100"},
      {1e-9L, "3", false, "0.00000000100"},
      {std::nextafter(1e-9L, below), "3", false, "0.000000001000"},
      {1e-17L, "3", false, "0.000000000000"},
      {1e-17L, "3", true, "0.0000000000000000"},
      {std::nextafter(1e-17L, below), "3", true, "0"},
  };
  for (const ResultCase& c : cases) ExpectLadder(kStandardLadder, c);
}

TEST(FormatResult, EachLadderCutsToItsOwnLimit) {
  // 10^12 with 16 decimals is 30 characters long.
  const struct {
    const Ladder* ladder;
    std::string text;
  } cases[] = {
      {&kStandardLadder, "1000000000000.0000000000000"},
      {&kElementLadder, "1000000000000.0000000000000"},
      {&kCoilLadder, "1000000000000.000000000000"},
      {&kBatteryLadder, "1000000000000.00000000"},
      {&kTransistorCurrentLadder, "1000000000000.00000000000000"},
      {&kTransistorGainLadder, "1000000000000.00000000000000"},
      {&kCapacitorLadder, "1000000000000.000000000000"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(FormatResult(1e12L, *c.ladder, "3", true), c.text);
  }
}

}  // namespace
}  // namespace zl

namespace zl {
namespace {

TEST(FormatResult, CutsThePaddedTextBeforeTrimmingIt) {
  // A width beyond the limit: the cut falls inside the padded text, so the
  // end of the number is lost although the trimmed text would fit.
  Ladder wide = kStandardLadder;
  wide.first = {30, 3};
  wide.limit = 27;
  EXPECT_EQ(FormatResult(5, wide, "", false), "5.");
  wide.limit = 24;
  EXPECT_EQ(FormatResult(5, wide, "", false), "");
}

}  // namespace
}  // namespace zl
