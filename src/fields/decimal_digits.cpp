// SPDX-FileCopyrightText: 2026 The Zentrolab developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "fields/decimal_digits.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <string_view>

#include "fields/number.h"
#include "fields/power_of_ten.h"

namespace zl::detail {
namespace {

using Digits = std::array<char, kDigitCount>;

// The binary exponent b of a normal x = m * 2^b, 1 <= m < 2, read from the
// sign-and-exponent word that follows the 64-bit significand.
int BinaryExponent(Number x) {
  unsigned char bytes[10];
  std::memcpy(bytes, &x, sizeof bytes);
  const int biased = (bytes[8] | bytes[9] << 8) & 0x7FFF;
  return biased - 16383;
}

// "00" "01" ... "99": two digits per division.
constexpr std::array<char, 200> kDigitPairs = [] {
  std::array<char, 200> pairs{};
  for (std::size_t i = 0; i < 100; ++i) {
    pairs[2 * i] = static_cast<char>('0' + i / 10);
    pairs[2 * i + 1] = static_cast<char>('0' + i % 10);
  }
  return pairs;
}();

// The two digits of v < 100.
const char* DigitPair(std::size_t v) { return &kDigitPairs[2 * v]; }

// Writes the eight digits of n < 10^8 at `out`.
void WriteEightDigits(std::uint32_t n, char* out) {
  for (int i = 6; i >= 0; i -= 2) {
    std::memcpy(out + i, DigitPair(n % 100), 2);
    n /= 100;
  }
}

// Writes n < 10^19 as exactly 19 digits with leading zeros, in three
// independent 32-bit pieces.
void WriteNineteenDigits(std::uint64_t n, Digits& digits) {
  constexpr std::uint64_t kHundredMillion = 100000000;
  const auto low = static_cast<std::uint32_t>(n % kHundredMillion);
  n /= kHundredMillion;
  const auto middle = static_cast<std::uint32_t>(n % kHundredMillion);
  const auto high = static_cast<std::uint32_t>(n / kHundredMillion);  // below 1000
  digits[0] = static_cast<char>('0' + high / 100);
  std::memcpy(&digits[1], DigitPair(high % 100), 2);
  WriteEightDigits(middle, &digits[3]);
  WriteEightDigits(low, &digits[11]);
}

// Brings a magnitude of 10 or more to 1 <= s < 16 and returns the decimal
// scale taken off. 19728 / 65536 lies just below log10(2), so each divisor
// 10^k stays below s and s never drops under 1.
int ReduceToUnitScale(Number& s) {
  int scale = 0;
  for (;;) {
    const int k = (BinaryExponent(s) * 19728) >> 16;
    if (k <= 0) return scale;
    s = DivideByPowerOfTen(s, k);
    scale += k;
  }
}

// Rounds half away from zero so that the digits up to index `lastKept` stay.
// Nothing is rounded when the first dropped place lies beyond the digits.
void RoundAfter(Digits& digits, int lastKept) {
  const int firstDropped = lastKept + 1;
  if (firstDropped >= kDigitCount || digits[firstDropped] < '5') return;
  // The first digit is at most 1, so the carry always stops inside the digits.
  int i = lastKept;
  while (digits[i] == '9') digits[i--] = '0';
  ++digits[i];
}

char* WriteFixed(const DecimalDigits& value, int decimals, char* out) {
  Digits digits = value.digits;
  const int unitsIndex = value.scale + 1;
  RoundAfter(digits, unitsIndex + decimals);
  auto digitAt = [&digits](int i) { return i < kDigitCount ? digits[i] : '0'; };

  if (value.negative) *out++ = '-';
  for (int i = digits[0] == '0' ? 1 : 0; i <= unitsIndex; ++i) *out++ = digitAt(i);
  if (decimals > 0) {
    *out++ = '.';
    for (int i = unitsIndex + 1; i <= unitsIndex + decimals; ++i) *out++ = digitAt(i);
  }
  return out;
}

char* WriteScientific(const DecimalDigits& value, int width, char* out) {
  const int significant = std::clamp(width - 8, 2, 18);
  Digits digits = value.digits;
  RoundAfter(digits, significant);
  // A leading 1 takes the place of the first significant digit; the last kept
  // digit then falls away without being rounded into the others.
  const bool leadingOne = digits[0] != '0';
  const char* first = leadingOne ? &digits[0] : &digits[1];
  const int exponent = leadingOne ? value.scale + 1 : value.scale;

  *out++ = value.negative ? '-' : ' ';
  *out++ = first[0];
  *out++ = '.';
  out = std::copy(first + 1, first + significant, out);
  *out++ = 'E';
  *out++ = exponent < 0 ? '-' : '+';
  int magnitude = exponent < 0 ? -exponent : exponent;
  for (int place = 3; place >= 0; --place) {
    out[place] = static_cast<char>('0' + magnitude % 10);
    magnitude /= 10;
  }
  return out + 4;
}

}  // namespace

DecimalDigits ToDecimalDigits(Number x) {
  DecimalDigits value;
  value.negative = std::signbit(x);
  if (std::isinf(x)) {
    value.infinite = true;
    return value;
  }
  Number s = std::fabs(x);
  if (!(s < 10)) value.scale = ReduceToUnitScale(s);

  // One rounded multiplication, then the nearest integer, ties to even.
  WriteNineteenDigits(static_cast<std::uint64_t>(std::llrint(Mul(s, 1e17L))), value.digits);
  return value;
}

std::size_t WriteUnpadded(const DecimalDigits& value, int width, int decimals, char* out) {
  char* end;
  if (value.infinite) {
    const std::string_view text = value.negative ? "-Inf" : "+Inf";
    end = std::copy(text.begin(), text.end(), out);
  } else if (value.scale > kLargestFixedScale) {
    end = WriteScientific(value, width, out);
  } else {
    end = WriteFixed(value, decimals < 0 ? 0 : decimals, out);
  }
  return static_cast<std::size_t>(end - out);
}

}  // namespace zl::detail
