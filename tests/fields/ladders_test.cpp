// SPDX-FileCopyrightText: 2026 The Zentrolab developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The result ladders on plain numbers: the values the pages compute are
// checked through the pages themselves (tests/calc).
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <limits>
#include <string>

#include "fields/format.h"
#include "fields/number.h"

namespace zl {
namespace {

// Checks FormatResult, which turns a value, a Ladder, a selector text and a max-precision switch
// into the text a page shows. ExpectPage runs one PageCase through one ladder and labels any
// failure with the case's name and selector. The first tests use tables of PageCase rows, run
// either through both the standard and element ladders or through one ladder alone. The AllLadders
// tests walk kAllLadders and check the rules every ladder shares: selector decimals, significant
// digits below thresholds, and the switch. They also check the three-decimal rule below one, and
// the per-ladder significant digits that TenToThe40 spells out for huge values.
constexpr long double kInf = std::numeric_limits<long double>::infinity();
// Holds "0" to "6" plus two texts outside that range, the empty text and "x", so the coil test can
// show that none of them changes a result below one.
const char* const kEverySelector[] = {"0", "1", "2", "3", "4", "5", "6", "", "x"};

// The selector stays text, so rows can pass "", "8" or "9" as well as "0" to "6"; text is the
// exact string expected, not a parsed value.
struct PageCase {
  const char* name;
  long double value;
  const char* selector;
  bool maxPrecision;
  std::string text;
};

void ExpectPage(const Ladder& ladder, const PageCase& c) {
  // The same name recurs with different selectors, so both go into the trace to tell the rows
  // apart.
  SCOPED_TRACE(testing::Message() << c.name << ", selector \"" << c.selector << "\"");
  EXPECT_EQ(FormatResult(c.value, ladder, c.selector, c.maxPrecision), c.text);
}

TEST(ElementLadder, MatchesTheStandardLadderExceptForHugeValues) {
  // Shared rows: selector "3" gives 5 three decimals and the switch gives sixteen; 0.05 and 0.0047
  // get three significant digits whatever the selector; -0.005 rounds to "-0" and keeps its sign;
  // "9" falls back to three decimals; 1e30 still prints as plain digits, 27 of them.
  const PageCase sameText[] = {
      {"5", 5, "3", false, "5.000"},
      {"5", 5, "0", false, "5"},
      {"5", 5, "3", true, "5.0000000000000000"},
      {"1e-20", 1e-20L, "3", false, "0"},
      {"+Inf", kInf, "3", false, "+Inf"},
      {"70", 70, "3", false, "70.000"},
      {"0", 0, "3", false, "0"},
      {"1.2345678", 1.2345678L, "3", false, "1.235"},
      {"0.05", 0.05L, "3", false, "0.0500"},
      {"0.0047", 0.0047L, "3", false, "0.00470"},
      {"-0.005", -0.005L, "3", false, "-0"},
      {"selector 9", 100, "9", false, "100.000"},
      {"10^30 cut to 27", 1e30L, "3", false, "100000000000000000000000000"},
  };
  for (const PageCase& c : sameText) {
    ExpectPage(kStandardLadder, c);
    ExpectPage(kElementLadder, c);
  }
  // At 10^40 both ladders switch to an exponent with four digits, but the element ladder shows
  // fewer significant digits: 14 against 18 for "0", 7 against 12 for "6", and the same 2 with the
  // switch.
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

// Unlike the standard ladder, 31.4159 with "0" still loses its decimals ("31"), but 0.3183 keeps
// three; 6.28e-20 prints "0" even with the switch.
TEST(CoilLadder, ResultsBelowOneGetThreeDecimalsWhateverTheSelector) {
  const PageCase cases[] = {
      {"31.4159...", 31.415926535897932385L, "3", false, "31.416"},
      {"31.4159...", 31.415926535897932385L, "0", false, "31"},
      {"0.3183...", 0.31830988618379067154L, "3", false, "0.318"},
      {"5", 5, "3", false, "5.000"},
      {"0", 0, "3", false, "0"},
      {"3.14159...", 3.1415926535897932385L, "3", false, "3.142"},
      {"6.28e-20", 6.2831853071795864769e-20L, "3", true, "0"},
      {"+Inf", kInf, "3", false, "+Inf"},
      {"0.05", 0.05L, "6", false, "0.0500"},
  };
  for (const PageCase& c : cases) ExpectPage(kCoilLadder, c);

  // 0.314 is above every significant-digit threshold (0.1 and below) and below one, so only the
  // coil's below-one step can set its decimals.
  const long double belowOne = 0.31415926535897932385L;
  for (const char* selector : kEverySelector) {
    ExpectPage(kCoilLadder, {"0.314159...", belowOne, selector, false, "0.314"});
  }
  // The standard ladder has no such step: the selector decides.
  ExpectPage(kStandardLadder, {"0.314159...", belowOne, "6", false, "0.314159"});
}

TEST(SmallPageLadders, Battery) {
  // The battery prints -25 as "-25" with selector "3", while 400 gets "400.000"; "" and "8" give
  // two decimals ("1000.00"), where the standard ladder gives three for "9".
  const PageCase cases[] = {
      {"1000", 1000, "3", false, "1000.000"},
      {"0", 0, "3", false, "0"},
      {"-25", -25, "3", false, "-25"},
      {"400", 400, "3", false, "400.000"},
      {"selector outside 0..6", 1000, "", false, "1000.00"},
      {"selector outside 0..6", 1000, "8", false, "1000.00"},
      {"below 1", 0.5L, "", false, "0.500"},
      {"below 1", 0.5L, "0", false, "0.500"},
      {"below 0.1", 0.05L, "1", false, "0.0500"},
  };
  for (const PageCase& c : cases) ExpectPage(kBatteryLadder, c);
}

TEST(SmallPageLadders, TransistorAndCapacitor) {
  // A current of 3.333 with selector "1" rounds to "3.3"; 0.05 falls under the 0.1 threshold and
  // keeps three significant digits.
  const PageCase currents[] = {
      {"150", 150, "3", false, "150.000"},
      {"150", 150, "0", false, "150"},
      {"0.05", 0.05L, "3", false, "0.0500"},
      {"3.333...", 3.3333333333333333334L, "1", false, "3.3"},
  };
  for (const PageCase& c : currents) ExpectPage(kTransistorCurrentLadder, c);

  // Gain 0.333 with "0" still shows three decimals because it is below one; the switch overrides
  // that with sixteen.
  const PageCase gains[] = {
      {"200", 200, "3", false, "200.000"},
      {"0.333...", 0.33333333333333333334L, "0", false, "0.333"},
      {"0.333...", 0.33333333333333333334L, "3", true, "0.3333333333333333"},
  };
  for (const PageCase& c : gains) ExpectPage(kTransistorGainLadder, c);

  const PageCase reactances[] = {
      {"31.8309...", 31.830988618379067154L, "3", false, "31.831"},
      {"159.1549...", 159.15494309189533577L, "3", false, "159.155"},
      {"0", 0, "3", false, "0"},
      {"31.8309...", 31.830988618379067154L, "6", false, "31.830989"},
  };
  for (const PageCase& c : reactances) ExpectPage(kCapacitorLadder, c);
}

}  // namespace
}  // namespace zl

namespace zl {
namespace {

// The pointer lets tests compare a ladder's identity with a known constant, as the small-page test
// does.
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
  // Index i is selector i: 2.5 gets i decimals, and with "0" it rounds to "3".
  const char* const byselector[] = {"3", "2.5", "2.50", "2.500", "2.5000", "2.50000", "2.500000"};
  // One value just below each threshold, 0.1 down to 1e-9.
  const long double belowThresholds[] = {0.05L, 0.005L, 0.0005L, 0.00005L, 0.000005L,
                                         5e-7L, 5e-8L,  5e-9L,   5e-10L};
  // Each value is half of a threshold from 0.1 down to 1e-9 and, with selector "0", still shows
  // three significant digits: 0.005 becomes "0.00500".
  const char* const byThreshold[] = {"0.0500",       "0.00500",       "0.000500",
                                     "0.0000500",    "0.00000500",    "0.000000500",
                                     "0.0000000500", "0.00000000500", "0.000000000500"};
  for (const NamedLadder& named : kAllLadders) {
    SCOPED_TRACE(named.name);
    const Ladder& ladder = *named.ladder;
    // The bounds 7 and 9 are the lengths of the paired arrays above and must change with them.
    for (int i = 0; i < 7; ++i) {
      EXPECT_EQ(FormatResult(2.5L, ladder, selectorTexts[i], false), byselector[i]);
    }
    for (int i = 0; i < 9; ++i) {
      EXPECT_EQ(FormatResult(belowThresholds[i], ladder, "0", false), byThreshold[i]);
    }
    // The switch gives sixteen decimals whatever the selector.
    EXPECT_EQ(FormatResult(2.5L, ladder, "6", true), "2.5000000000000000");
    EXPECT_EQ(FormatResult(Div(-1, 3), ladder, "6", true), "-0");
  }
}

TEST(AllLadders, ResultsBelowOneGetThreeDecimalsOnlyOnTheSmallPages) {
  // The largest long double under 1: it counts as below one, yet rounds to 1 at any precision
  // shown, so the small pages print "1.000" and the others "1.0" for selector "1".
  const long double justBelowOne = std::nextafter(1.0L, 0.0L);
  for (const NamedLadder& named : kAllLadders) {
    SCOPED_TRACE(named.name);
    // Only the standard and element ladders lack the three-decimal step below one.
    const bool smallPage = named.ladder != &kStandardLadder && named.ladder != &kElementLadder;
    EXPECT_EQ(FormatResult(0.5L, *named.ladder, "6", false), smallPage ? "0.500" : "0.500000");
    EXPECT_EQ(FormatResult(justBelowOne, *named.ladder, "1", false), smallPage ? "1.000" : "1.0");
    // Exactly 1 is not below one, so selector "6" sets the decimals on every ladder.
    EXPECT_EQ(FormatResult(1, *named.ladder, "6", false), "1.000000");
  }
  // With no selector the ladders differ: the battery gives two decimals for 2.5, the coil three.
  EXPECT_EQ(FormatResult(2.5L, kBatteryLadder, "", false), "2.50");
  EXPECT_EQ(FormatResult(2.5L, kCoilLadder, "", false), "2.500");
}

// 10^40 written with the given number of significant digits.
std::string TenToThe40(int significantDigits) {
  // Puts significantDigits - 1 zeros after "1.", so 4 gives "1.000E+0040"; the argument must be at
  // least 1, and the table's smallest is 2.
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
    // The ninth column is read separately because the switch is a flag, not a selector text.
    EXPECT_EQ(FormatResult(1e40L, *c.ladder, "3", true), TenToThe40(c.digits[8]));
  }
}

}  // namespace
}  // namespace zl
