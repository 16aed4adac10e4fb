// SPDX-FileCopyrightText: 2026 The Zentrolab developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <cstdint>
#include <limits>
#include <string_view>

#include "fields/format.h"
#include "fields/number.h"
#include "fields/power_of_ten.h"

namespace zl {
namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// v = v * 10 + d for every digit, in extended precision. While v stays a whole
// number below 2^64 every such step is exact, so the first 19 digits are
// gathered in an integer; after that each step rounds as the extended type does.
class DigitAccumulator {
 public:
  void Append(int digit) {
    if (!extended_) {
      if (whole_ <= kExactLimit) {
        whole_ = whole_ * 10 + static_cast<std::uint64_t>(digit);
        return;
      }
      extended_ = true;
      value_ = static_cast<Number>(whole_);
    }
    value_ = Add(Mul(value_, 10), digit);
  }
  Number Value() const { return extended_ ? value_ : static_cast<Number>(whole_); }

 private:
  static constexpr std::uint64_t kExactLimit = (std::numeric_limits<std::uint64_t>::max() - 9) / 10;
  std::uint64_t whole_ = 0;
  Number value_ = 0;
  bool extended_ = false;
};

// The exponent saturates far beyond any scale that is computed, so an exponent
// of very many digits can never wrap.
constexpr std::int64_t kExponentCap = std::numeric_limits<std::int64_t>::max() / 4;

std::int64_t AppendExponentDigit(std::int64_t exponent, int digit) {
  if (exponent > (kExponentCap - 9) / 10) return kExponentCap;
  return exponent * 10 + digit;
}

Number ApplyDecimalScale(Number v, std::int64_t scale) {
  if (scale >= detail::kScaleLimit) return std::numeric_limits<Number>::infinity();
  if (scale <= -detail::kScaleLimit) return 0;
  if (scale > 0) return detail::MultiplyByPowerOfTen(v, static_cast<int>(scale));
  if (scale < 0) return detail::DivideByPowerOfTen(v, static_cast<int>(-scale));
  return v;
}

}  // namespace

Number ParseValue(std::string_view text) {
  std::size_t pos = 0;
  const std::size_t end = text.size();
  auto at = [&](char c) { return pos < end && text[pos] == c; };
  auto atDigit = [&] { return pos < end && IsDigit(text[pos]); };

  while (at(' ')) ++pos;
  bool negative = false;
  if (at('+') || at('-')) {
    negative = text[pos] == '-';
    ++pos;
  }
  if (pos == end) return 0;  // nothing after the sign: not a number

  // Text that is not a number reads as the digits met before the fault, taken
  // as a whole number without point, exponent or sign.
  DigitAccumulator mantissa;
  while (atDigit()) mantissa.Append(text[pos++] - '0');
  std::int64_t fractionDigits = 0;
  if (at('.')) {
    ++pos;
    for (; atDigit(); ++fractionDigits) mantissa.Append(text[pos++] - '0');
  }
  std::int64_t exponent = 0;
  if (at('e') || at('E')) {
    ++pos;
    bool negativeExponent = false;
    if (at('+') || at('-')) {
      negativeExponent = text[pos] == '-';
      ++pos;
    }
    if (!atDigit()) return mantissa.Value();
    while (atDigit()) exponent = AppendExponentDigit(exponent, text[pos++] - '0');
    if (negativeExponent) exponent = -exponent;
  }
  if (pos != end) return mantissa.Value();

  const Number magnitude = ApplyDecimalScale(mantissa.Value(), exponent - fractionDigits);
  return negative ? -magnitude : magnitude;
}

}  // namespace zl
