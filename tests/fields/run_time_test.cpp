// SPDX-FileCopyrightText: 2026 The Zentrolab developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "fields/format.h"
#include "fields/number.h"

namespace zl {
namespace {

TEST(SplitRunTime, CutsHoursIntoHoursMinutesAndSecondsWithoutRounding) {
  const struct {
    long double capacity;
    long double current;
    std::string hours, minutes, seconds;
  } cases[] = {
      {1000, 300, "3", "19", "59.4"},
      {1500, 1000, "1", "30", "0.0"},
      {250, 1000, "0", "15", "0.0"},
      {29, 100, "0", "17", "24.0"},
      // Just below 0.39 h and 4.2 h in binary: every decimal of the hour is cut
      // from the same product, so the parts agree.
      {39, 100, "0", "23", "23.4"},
      {21, 5, "4", "12", "0.0"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.capacity << " / " << c.current);
    const RunTimeTexts texts = SplitRunTime(Div(c.capacity, c.current));
    EXPECT_EQ(texts.hours, c.hours);
    EXPECT_EQ(texts.minutes, c.minutes);
    EXPECT_EQ(texts.seconds, c.seconds);
  }
}

TEST(SplitRunTime, LongRunTimesKeepEveryDigitOfTheHours) {
  const RunTimeTexts texts = SplitRunTime(922337203685477.5L);
  EXPECT_EQ(texts.hours, "922337203685477");
  EXPECT_EQ(texts.minutes, "30");
  EXPECT_EQ(texts.seconds, "0.0");
}

TEST(SplitRunTime, RunTimeBeyondThe64BitRangeIsAnInvalidOperation) {
  // 2^63 / 10000 hours: the hundredths of the hundredths no longer fit.
  const long double tooLong[] = {922337203685477.5808L, 1e30L,
                                 std::numeric_limits<long double>::infinity()};
  for (long double hours : tooLong) {
    SCOPED_TRACE(testing::Message() << hours);
    try {
      SplitRunTime(hours);
      ADD_FAILURE() << "no fault raised";
    } catch (const FpError& e) {
      EXPECT_EQ(e.Fault(), FpFault::kInvalid);
    }
  }
}

}  // namespace
}  // namespace zl
