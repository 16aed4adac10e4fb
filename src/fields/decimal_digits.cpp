#include "fields/decimal_digits.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>

#include "fields/number.h"
#include "fields/power_of_ten.h"

namespace zl::detail {
namespace {

using Digits = std::array<char, kDigitCount>;

// Brings a magnitude of 10 or more to 1 <= s < 16 and returns the decimal
// scale taken off. 19728 / 65536 lies just below log10(2), so each divisor
// 10^k stays below s and s never drops under 1.
int ReduceToUnitScale(long double& s) {
  int scale = 0;
  for (;;) {
    const int binaryExponent = std::ilogb(s);
    const int k = (binaryExponent * 19728) >> 16;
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

DecimalDigits ToDecimalDigits(long double x) {
  DecimalDigits value;
  value.negative = std::signbit(x);
  if (std::isinf(x)) {
    value.infinite = true;
    return value;
  }
  long double s = std::fabs(x);
  if (!(s < 10)) value.scale = ReduceToUnitScale(s);

  // One rounded multiplication, then the nearest integer, ties to even.
  std::uint64_t n = static_cast<std::uint64_t>(std::llrint(Mul(s, 1e17L)));
  for (int i = kDigitCount - 1; i >= 0; --i) {
    value.digits[i] = static_cast<char>('0' + n % 10);
    n /= 10;
  }
  return value;
}

std::size_t WriteUnpadded(const DecimalDigits& value, int width, int decimals, char* out) {
  char* end;
  if (value.infinite) {
    std::memcpy(out, value.negative ? "-Inf" : "+Inf", 4);
    end = out + 4;
  } else if (value.scale > kLargestFixedScale) {
    end = WriteScientific(value, width, out);
  } else {
    end = WriteFixed(value, decimals < 0 ? 0 : decimals, out);
  }
  return static_cast<std::size_t>(end - out);
}

}  // namespace zl::detail
