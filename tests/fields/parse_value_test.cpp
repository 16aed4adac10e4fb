// SPDX-FileCopyrightText: 2026 The Zentrolab developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <string_view>

#include "fields/format.h"
#include "fields/number.h"

namespace zl {
namespace {

// Checks ParseValue, which reads an optional run of spaces, a sign, digits, a point and an
// exponent from text into a long double. ExpectParses compares the sign bit as well as the value,
// so -0 and 0 count as different results. The tests cover exact reads, correct rounding for scales
// up to 27, a relative tolerance beyond that, and saturation to infinity or zero for huge scales.
// They also cover fading to subnormals, signed zeros, and text that stops being a number, which
// reads as the bare digits gathered so far. Finally they check string views that end early, and
// products too large for the range, which throw FpError.
constexpr long double kInf = std::numeric_limits<long double>::infinity();

struct ParseCase {
  std::string text;
  long double value;
};

void ExpectParses(const ParseCase& c) {
  SCOPED_TRACE("text \"" + c.text + "\"");
  const long double parsed = ParseValue(c.text);
  EXPECT_EQ(parsed, c.value);
  // EXPECT_EQ holds -0 equal to 0, so the sign bit needs its own check.
  EXPECT_EQ(std::signbit(parsed), std::signbit(c.value));
}

TEST(ParseValue, ReadsNumbers) {
  // No digits give 0 even with an exponent ("E5"), and a long exponent written with leading zeros
  // reads like a short one.
  const ParseCase cases[] = {
      {"", 0},
      {"0.", 0},
      {".5", 0.5L},
      {"5.", 5},
      {"E5", 0},
      {"1e3", 1000},
      {"1E+3", 1000},
      {"2.5e-1", 0.25L},
      {"   42", 42},
      {"+7", 7},
      {"-7", -7},
      {"-0.125", -0.125L},
      {"1.5e1", 15},
      {"0.0001e4", 1},
      {"0001e0000000000000000000000003", 1000},
      // Whole numbers below 2^64 and powers of ten up to 10^27 are exact.
      {"18446744073709551615", 18446744073709551615.0L},
      {"1000000000000000000000000", 1e24L},
      {"7e27", 7e27L},
  };
  for (const ParseCase& c : cases) ExpectParses(c);
}

TEST(ParseValue, ScalesUpTo27AreCorrectlyRounded) {
  // One exact power of ten and one rounding: the nearest extended value.
  const ParseCase cases[] = {
      {"0.1", 0.1L},
      {"1.5e-3", 0.0015L},
      {"123.456e-3", 0.123456L},
      {"6.283185307179586477", 6.283185307179586477L},
      {"123456789e-27", 123456789e-27L},
      {"-3.3e-20", -3.3e-20L},
  };
  for (const ParseCase& c : cases) ExpectParses(c);
}

TEST(ParseValue, LargeScalesStayWithinAFewUnitsOfTheLastPlace) {
  // Beyond 10^27 the powers themselves are rounded and are applied in up to
  // three steps, so the result may differ from the nearest value by a few units.
  const ParseCase cases[] = {
      {"1e28", 1e28L},
      {"1e100", 1e100L},
      {"1e-100", 1e-100L},
      {"2.5e511", 2.5e511L},
      {"1e512", 1e512L},
      {"3e-1000", 3e-1000L},
      {"1e4932", 1e4932L},
      {"1.18e4932", 1.18e4932L},
      {"-4.2e-4000", -4.2e-4000L},
      {"123456e-4900", 123456e-4900L},
  };
  // Epsilon serves as one unit in the last place relative to 1, so the bound allows four such
  // units.
  constexpr long double kUlp = std::numeric_limits<long double>::epsilon();
  for (const ParseCase& c : cases) {
    SCOPED_TRACE("text \"" + c.text + "\"");
    const long double parsed = ParseValue(c.text);
    // The check is relative because absolute differences mean nothing across values from 1e-4900
    // to 1e4932.
    EXPECT_LE(std::fabs(parsed / c.value - 1), 4 * kUlp);
  }
}

TEST(ParseValue, HugeScalesGiveInfinityOrZeroWhateverTheDigits) {
  // Forty nines exceed any integer exponent, yet the read must still saturate rather than wrap.
  const std::string nines(40, '9');
  const ParseCase cases[] = {
      {"1e6000", kInf},
      {"1e5120", kInf},
      {"0e5120", kInf},
      {"-1e6000", -kInf},
      {"1e" + nines, kInf},
      {"1e-6000", 0},
      {"1e-5000", 0},
      {"1e-5120", 0},
      {"-1e-6000", -0.0L},
      {"1e-" + nines, 0},
      // 5001 decimals against the exponent 5000 leave the scale -1.
      {"0." + std::string(5000, '0') + "1e5000", 0.1L},
  };
  for (const ParseCase& c : cases) ExpectParses(c);
}

TEST(ParseValue, QuotientBelowTheRangeFadesSilently) {
  // 1e-4940 fades to a subnormal, while 1e-4960 lies below the smallest subnormal and becomes
  // zero, both without a fault.
  const long double subnormal = ParseValue("1e-4940");
  EXPECT_GT(subnormal, 0);
  EXPECT_LT(subnormal, std::numeric_limits<long double>::min());
  EXPECT_EQ(ParseValue("1e-4960"), 0);
}

TEST(ParseValue, SignedZeros) {
  const ParseCase cases[] = {
      {".", 0}, {"-.", -0.0L}, {"-0", -0.0L}, {"+0.000", 0}, {"-0e5", -0.0L}, {"-", 0},
  };
  for (const ParseCase& c : cases) ExpectParses(c);
}

TEST(ParseValue, TextThatIsNotANumberReadsAsItsDigitsSoFar) {
  // Once the text stops being a number, the sign, the point and any exponent are dropped and the
  // digits read so far form an integer: "12.5x" gives 125, "-7 " gives 7, "1e5x" gives 1.
  const ParseCase cases[] = {
      {"   ", 0},
      {"+", 0},
      {"abc", 0},
      {"12.5x", 125},
      {"1.5 ", 15},
      {"3.25 ", 325},
      {"-7 ", 7},
      {"1,5", 1},
      {"-4,5", 4},
      {"-12x", 12},
      {"2e", 2},
      {"7e", 7},
      {"2e+", 2},
      {"1e5x", 1},
      {"1e1e1", 1},
      {"1.2.3", 12},
      {"--5", 0},
      {"+-5", 0},
      {"- 5", 0},
      {"\t5", 0},  // only code 32 counts as a leading space
      {"5\t", 5},
      {"1 000", 1},
      {"0x10", 0},
      {"+Inf", 0},
      {std::string("5\0"
                   "1",
                   3),
       5},
      {"5\xD0\xB5", 5},  // a Cyrillic letter that looks like e
      {"-.x", 0},
  };
  for (const ParseCase& c : cases) ExpectParses(c);
}

// A view ends where it ends, whatever follows it in memory.
TEST(ParseValue, ViewsEndWhereTheyEnd) {
  struct Cut {
    std::string_view whole;
    std::size_t length;
    long double value;
  };
  const Cut cuts[] = {
      {"-1.5", 2, -1}, {"123", 2, 12}, {"1.5e3", 3, 1.5L}, {"2e1", 2, 2}, {"2e-1", 3, 2},
  };
  for (const Cut& c : cuts) {
    // The view stops before text that would change the value: "2e-1" cut to three characters
    // leaves an unfinished exponent and reads as 2.
    const std::string_view text = c.whole.substr(0, c.length);
    SCOPED_TRACE("\"" + std::string(text) + "\" cut from \"" + std::string(c.whole) + "\"");
    EXPECT_EQ(ParseValue(text), c.value);
  }
}

TEST(ParseValue, ProductBeyondTheRangeIsAnOverflow) {
  // The last text overflows in its mantissa alone, with no exponent; "2e4932" and "1e4933" lie
  // just beyond the largest finite value.
  const std::string texts[] = {"2e4932", "1e5000", "1e4933", "-1e5119", std::string(5000, '9')};
  for (const std::string& text : texts) {
    SCOPED_TRACE(text.substr(0, 20));
    try {
      ParseValue(text);
      ADD_FAILURE() << "no overflow";
    } catch (const FpError& e) {
      EXPECT_EQ(e.Fault(), FpFault::kOverflow);
      EXPECT_STREQ(e.what(), "Floating point overflow.");
    }
  }
}

}  // namespace
}  // namespace zl
