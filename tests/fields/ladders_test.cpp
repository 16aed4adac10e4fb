// SPDX-FileCopyrightText: 2026 The Zentrolab developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Results of the pages as they format them: inputs are computed in extended
// precision with the checked operations, as the pages compute them.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <limits>
#include <string>

#include "fields/format.h"
#include "fields/number.h"

namespace zl {
namespace {

constexpr long double kTwoPi = 6.283185307179586477L;
constexpr long double kInf = std::numeric_limits<long double>::infinity();
const char* const kEverySelector[] = {"0", "1", "2", "3", "4", "5", "6", "", "x"};

struct PageCase {
  const char* name;
  long double value;
  const char* selector;
  bool maxPrecision;
  std::string text;
};

void ExpectPage(const Ladder& ladder, const PageCase& c) {
  SCOPED_TRACE(testing::Message() << c.name << ", selector \"" << c.selector << "\"");
  EXPECT_EQ(FormatResult(c.value, ladder, c.selector, c.maxPrecision), c.text);
}

TEST(TwoPi, IsTheExtendedValueNearestToTwoPi) {
  unsigned char bytes[sizeof(long double)] = {};
  std::memcpy(bytes, &kTwoPi, 10);
  std::uint64_t mantissa = 0;
  std::memcpy(&mantissa, bytes, 8);
  EXPECT_EQ(mantissa, 0xC90FDAA22168C235u);
  EXPECT_EQ(bytes[8] | bytes[9] << 8, 0x4001);
}

TEST(ElementLadder, MatchesTheStandardLadderExceptForHugeValues) {
  const PageCase sameText[] = {
      {"corrected -5", Mul(ParseValue("-5"), -1), "3", false, "5.000"},
      {"corrected -5", Mul(ParseValue("-5"), -1), "0", false, "5"},
      {"corrected -5", Mul(ParseValue("-5"), -1), "3", true, "5.0000000000000000"},
      {"corrected -1e-20", Mul(ParseValue("-1e-20"), -1), "3", false, "0"},
      {"corrected -1e6000", Mul(ParseValue("-1e6000"), -1), "3", false, "+Inf"},
      {"total 100 - 30", Sub(100, 30), "3", false, "70.000"},
      {"0.1 || 0.1", Div(1, Add(Div(1, 0.1L), Div(1, 0.1L))), "3", false, "0.0500"},
      {"selector 9", 100, "9", false, "100.000"},
      {"10^30 cut to 27", 1e30L, "3", false, "100000000000000000000000000"},
  };
  for (const PageCase& c : sameText) {
    ExpectPage(kStandardLadder, c);
    ExpectPage(kElementLadder, c);
  }
  const PageCase elementOnly[] = {
      {"10^40", 1e40L, "3", false, "1.000000000E+0040"},
      {"10^40", 1e40L, "0", false, "1.0000000000000E+0040"},
      {"10^40", 1e40L, "6", false, "1.000000E+0040"},
      {"10^40", 1e40L, "3", true, "1.0E+0040"},
  };
  for (const PageCase& c : elementOnly) ExpectPage(kElementLadder, c);
  const PageCase standardOnly[] = {
      {"10^40", 1e40L, "0", false, "1.00000000000000000E+0040"},
      {"10^40", 1e40L, "6", false, "1.00000000000E+0040"},
      {"10^40", 1e40L, "3", true, "1.0E+0040"},
  };
  for (const PageCase& c : standardOnly) ExpectPage(kStandardLadder, c);
}

TEST(ElementLadder, UnitSwitchRoundsEveryConvertedValue) {
  const PageCase cases[] = {
      {"1500 / 1000", Div(ParseValue("1500"), 1000), "3", false, "1.500"},
      {"1.500 * 1000", Mul(ParseValue("1.500"), 1000), "3", false, "1500.000"},
      {"47 / 1000", Div(ParseValue("47"), 1000), "3", false, "0.0470"},
      {"1234.5678 / 1000", Div(ParseValue("1234.5678"), 1000), "3", false, "1.235"},
      {"1.235 * 1000", Mul(ParseValue("1.235"), 1000), "3", false, "1235.000"},
      {"220 / 1000", Div(ParseValue("220"), 1000), "3", false, "0.220"},
      {"0.0047 * 1000", Mul(ParseValue("0.0047"), 1000), "3", false, "4.700"},
      {"4.700 / 1000", Div(ParseValue("4.700"), 1000), "3", false, "0.00470"},
      {"0. / 1000", Div(ParseValue("0."), 1000), "3", false, "0"},
      {"-5 / 1000", Div(ParseValue("-5"), 1000), "3", false, "-0"},
      {"2000.000 / 1000", Div(ParseValue("2000.000"), 1000), "3", false, "2.000"},
  };
  for (const PageCase& c : cases) {
    ExpectPage(kElementLadder, c);
    ExpectPage(kStandardLadder, c);
  }
}

TEST(CoilLadder, ResultsBelowOneGetThreeDecimalsWhateverTheSelector) {
  const PageCase cases[] = {
      {"XL f=50 L=0.1", Mul(Mul(kTwoPi, 50), ParseValue("0.1")), "3", false, "31.416"},
      {"XL f=50 L=0.1", Mul(Mul(kTwoPi, 50), ParseValue("0.1")), "0", false, "31"},
      {"L XL=100 f=50", Div(100, Mul(kTwoPi, 50)), "3", false, "0.318"},
      {"Z R=3 XL=4", Sqrt(Add(Mul(3, 3), Mul(4, 4))), "3", false, "5.000"},
      {"R XL=5 Z=5", Sqrt(Sub(Mul(5, 5), Mul(5, 5))), "3", false, "0"},
      {"Q f=1000 L=0.001 R=2", Div(Mul(Mul(kTwoPi, 1000), ParseValue("0.001")), 2), "3", false,
       "3.142"},
      {"XL f=L=1e-10", Mul(Mul(kTwoPi, ParseValue("1e-10")), ParseValue("1e-10")), "3", true, "0"},
      {"XL f=1e6000", Mul(Mul(kTwoPi, ParseValue("1e6000")), 1), "3", false, "+Inf"},
      {"0.05", 0.05L, "6", false, "0.0500"},
  };
  for (const PageCase& c : cases) ExpectPage(kCoilLadder, c);

  const long double reactance = Mul(Mul(kTwoPi, 1), ParseValue("0.05"));
  for (const char* selector : kEverySelector) {
    ExpectPage(kCoilLadder, {"XL f=1 L=0.05", reactance, selector, false, "0.314"});
  }
  // The standard ladder has no such step: the selector decides.
  ExpectPage(kStandardLadder, {"XL f=1 L=0.05", reactance, "6", false, "0.314159"});
}

TEST(SmallPageLadders, Battery) {
  const long double tenHours = Add(Add(10, Div(ParseValue("0."), 60)), Div(ParseValue("0."), 3600));
  const long double twoAndAHalfHours = Add(Add(2, Div(30, 60)), Div(0, 3600));
  const PageCase cases[] = {
      {"C = 10 h * 100", Mul(tenHours, 100), "3", false, "1000.000"},
      {"C = 10 h * 0", Mul(tenHours, 0), "3", false, "0"},
      {"C = 10 h * -2.5", Mul(tenHours, -2.5L), "3", false, "-25"},
      {"I = 1000 / 2.5 h", Div(1000, twoAndAHalfHours), "3", false, "400.000"},
      {"selector outside 0..6", 1000, "", false, "1000.00"},
      {"selector outside 0..6", 1000, "8", false, "1000.00"},
      {"below 1", 0.5L, "", false, "0.500"},
      {"below 1", 0.5L, "0", false, "0.500"},
      {"below 0.1", 0.05L, "1", false, "0.0500"},
  };
  for (const PageCase& c : cases) ExpectPage(kBatteryLadder, c);
}

TEST(SmallPageLadders, TransistorAndCapacitor) {
  const PageCase currents[] = {
      {"Ic = 1.5 * 100", Mul(ParseValue("1.5"), 100), "3", false, "150.000"},
      {"Ic = 1.5 * 100", Mul(ParseValue("1.5"), 100), "0", false, "150"},
      {"Ib = 10 / 200", Div(10, 200), "3", false, "0.0500"},
      {"Ib = 10 / 3", Div(10, 3), "1", false, "3.3"},
  };
  for (const PageCase& c : currents) ExpectPage(kTransistorCurrentLadder, c);

  const PageCase gains[] = {
      {"h21e = 10 / 0.05", Div(10, ParseValue("0.05")), "3", false, "200.000"},
      {"h21e = 1 / 3", Div(1, 3), "0", false, "0.333"},
      {"h21e = 1 / 3", Div(1, 3), "3", true, "0.3333333333333333"},
  };
  for (const PageCase& c : gains) ExpectPage(kTransistorGainLadder, c);

  const PageCase reactances[] = {
      {"Xc f=50 C=100", Div(1000000, Mul(Mul(kTwoPi, 50), 100)), "3", false, "31.831"},
      {"f C=1 Xc=1000", Div(1000000, Mul(Mul(1, kTwoPi), 1000)), "3", false, "159.155"},
      {"Xc f=inf", Div(1000000, Mul(Mul(kTwoPi, kInf), 100)), "3", false, "0"},
      {"Xc f=50 C=100", Div(1000000, Mul(Mul(kTwoPi, 50), 100)), "6", false, "31.830989"},
  };
  for (const PageCase& c : reactances) ExpectPage(kCapacitorLadder, c);
}

}  // namespace
}  // namespace zl

namespace zl {
namespace {

struct NamedLadder {
  const char* name;
  const Ladder* ladder;
};
const NamedLadder kAllLadders[] = {
    {"standard", &kStandardLadder},
    {"element", &kElementLadder},
    {"coil", &kCoilLadder},
    {"battery", &kBatteryLadder},
    {"transistor current", &kTransistorCurrentLadder},
    {"transistor gain", &kTransistorGainLadder},
    {"capacitor", &kCapacitorLadder},
};

TEST(AllLadders, SelectorsThresholdsAndSwitchSetTheSameDecimals) {
  const char* const selectorTexts[] = {"0", "1", "2", "3", "4", "5", "6"};
  const char* const byselector[] = {"3", "2.5", "2.50", "2.500", "2.5000", "2.50000", "2.500000"};
  // One value just below each threshold, 0.1 down to 1e-9.
  const long double belowThresholds[] = {0.05L, 0.005L, 0.0005L, 0.00005L, 0.000005L,
                                         5e-7L, 5e-8L,  5e-9L,   5e-10L};
  const char* const byThreshold[] = {"0.0500",       "0.00500",       "0.000500",
                                     "0.0000500",    "0.00000500",    "0.000000500",
                                     "0.0000000500", "0.00000000500", "0.000000000500"};
  for (const NamedLadder& named : kAllLadders) {
    SCOPED_TRACE(named.name);
    const Ladder& ladder = *named.ladder;
    for (int i = 0; i < 7; ++i) {
      EXPECT_EQ(FormatResult(2.5L, ladder, selectorTexts[i], false), byselector[i]);
    }
    for (int i = 0; i < 9; ++i) {
      EXPECT_EQ(FormatResult(belowThresholds[i], ladder, "0", false), byThreshold[i]);
    }
    EXPECT_EQ(FormatResult(2.5L, ladder, "6", true), "2.5000000000000000");
    EXPECT_EQ(FormatResult(Div(-1, 3), ladder, "6", true), "-0");
  }
}

TEST(AllLadders, ResultsBelowOneGetThreeDecimalsOnlyOnTheSmallPages) {
  const long double justBelowOne = std::nextafter(1.0L, 0.0L);
  for (const NamedLadder& named : kAllLadders) {
    SCOPED_TRACE(named.name);
    const bool smallPage = named.ladder != &kStandardLadder && named.ladder != &kElementLadder;
    EXPECT_EQ(FormatResult(0.5L, *named.ladder, "6", false), smallPage ? "0.500" : "0.500000");
    EXPECT_EQ(FormatResult(justBelowOne, *named.ladder, "1", false), smallPage ? "1.000" : "1.0");
    EXPECT_EQ(FormatResult(1, *named.ladder, "6", false), "1.000000");
  }
  EXPECT_EQ(FormatResult(2.5L, kBatteryLadder, "", false), "2.50");
  EXPECT_EQ(FormatResult(2.5L, kCoilLadder, "", false), "2.500");
}

// 10^40 written with the given number of significant digits.
std::string TenToThe40(int significantDigits) {
  return "1." + std::string(static_cast<std::size_t>(significantDigits - 1), '0') + "E+0040";
}

TEST(AllLadders, HugeValuesShowAsManySignificantDigitsAsEachStepWidthAllows) {
  // Significant digits for: no selector, selector "0" to "6", and the switch.
  const struct {
    const Ladder* ladder;
    std::array<int, 9> digits;
  } cases[] = {
      {&kStandardLadder, {15, 18, 17, 16, 15, 14, 13, 12, 2}},
      {&kElementLadder, {10, 14, 12, 11, 10, 9, 8, 7, 2}},
      {&kCoilLadder, {14, 18, 16, 15, 14, 13, 12, 11, 2}},
      {&kBatteryLadder, {11, 14, 12, 11, 10, 9, 8, 7, 2}},
      {&kTransistorCurrentLadder, {17, 18, 18, 18, 17, 16, 15, 14, 4}},
      {&kTransistorGainLadder, {7, 11, 9, 8, 7, 6, 5, 4, 2}},
      {&kCapacitorLadder, {14, 18, 16, 15, 14, 13, 12, 11, 2}},
  };
  const char* const selectorTexts[] = {"", "0", "1", "2", "3", "4", "5", "6"};
  for (const auto& c : cases) {
    for (int i = 0; i < 8; ++i) {
      SCOPED_TRACE(testing::Message() << "selector \"" << selectorTexts[i] << "\"");
      EXPECT_EQ(FormatResult(1e40L, *c.ladder, selectorTexts[i], false), TenToThe40(c.digits[i]));
    }
    EXPECT_EQ(FormatResult(1e40L, *c.ladder, "3", true), TenToThe40(c.digits[8]));
  }
}

}  // namespace
}  // namespace zl
