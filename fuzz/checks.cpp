// SPDX-FileCopyrightText: 2026 The Zentrolab developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "checks.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "fields/format.h"

namespace zl::fuzz {

void Fail(std::string_view property, std::string_view text) {
  std::fprintf(stderr, "fuzz property broken: %.*s\n", static_cast<int>(property.size()),
               property.data());
  if (!text.empty()) {
    std::fprintf(stderr, "  text: \"%.*s\"\n", static_cast<int>(text.size()), text.data());
  }
  std::abort();
}

long double ExtendedFromBytes(const std::uint8_t* data, std::size_t size) {
  long double x = 0;  // the six padding bytes stay zero
  if (size > 0) std::memcpy(&x, data, std::min<std::size_t>(size, 10));  // data may be null
  return x;
}

FpFault CheckedFault(const FpError& error) {
  const std::string_view text = error.what();
  const FpFault fault = error.Fault();
  const bool matches =
      (fault == FpFault::kOverflow && text == "Floating point overflow.") ||
      (fault == FpFault::kDivisionByZero && text == "Floating point division by zero.") ||
      (fault == FpFault::kInvalid && text == "Invalid floating point operation.");
  Require(matches, "an FpError's text is the one of its fault", text);
  return fault;
}

bool AboveExtendedRange(std::string_view text) {
  // 1.18973149535723176502126385303097020517e4932, digits and exponent apart.
  constexpr std::string_view kLargestDigits = "118973149535723176502126385303097020517";
  constexpr std::string_view kLargestExponent = "E+4932";

  if (!text.empty() && (text[0] == '-' || text[0] == ' ')) text.remove_prefix(1);
  if (text.size() < 3 + kLargestExponent.size() || text[1] != '.' ||
      text.substr(text.size() - kLargestExponent.size()) != kLargestExponent) {
    return false;
  }
  std::string digits(1, text[0]);
  digits.append(text.substr(2, text.size() - 2 - kLargestExponent.size()));
  digits.resize(std::max(digits.size(), kLargestDigits.size()), '0');
  return digits > std::string(kLargestDigits).append(digits.size() - kLargestDigits.size(), '0');
}

void RequireParsesBack(std::string_view text) {
  const auto fault = FaultOf([text] { ParseValue(text); });
  Require(!fault || (*fault == FpFault::kOverflow && AboveExtendedRange(text)),
          "a finite value's text reads back without a fault", text);
}

void RequireReadsBackClose(long double x, std::string_view text) {
  long double value = 0;
  const auto fault = FaultOf([&] { value = ParseValue(text); });
  Require(!fault || (*fault == FpFault::kOverflow && AboveExtendedRange(text)),
          "a finite value's text reads back without a fault", text);
  if (fault) return;

  const std::size_t point = text.find('.');
  const std::size_t end = std::min(text.find('E'), text.size());
  const int decimals = point == std::string_view::npos ? 0 : static_cast<int>(end - point - 1);
  const bool scientific = end < text.size();
  // Fixed form rounds to half a unit of the last place; the scientific form
  // may drop its last digit unrounded, a unit relative to the value.
  const long double unit = std::pow(10.0L, -decimals);
  const long double error = scientific ? unit * std::fabs(x) : unit / 2;
  // The digits' own last place: 1e-17 below 1, relative above.
  const long double digitsError = std::max(std::fabs(x), 1.0L) * 1e-17L;
  Require(std::fabs(value - x) <= error + digitsError,
          "a value's text reads back within its rounding", text);
}

}  // namespace zl::fuzz
