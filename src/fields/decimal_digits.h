// SPDX-FileCopyrightText: 2026 The Zentrolab developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A number reduced once to the 19 decimal digits from which every fixed-point
// or scientific text of it is cut, so that one value can be written with many
// widths and decimals without scaling it again.
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

#include "fields/number.h"

namespace zl::detail {

inline constexpr int kDigitCount = 19;
// Magnitudes whose decimal scale exceeds this are written in scientific form.
inline constexpr int kLargestFixedScale = 35;

struct DecimalDigits {
  bool negative = false;  // the sign bit, so -0 counts as negative
  bool infinite = false;
  // Digit i stands for the place 10^(scale + 1 - i); every lower place is 0.
  // The first digit is 0 or 1.
  int scale = 0;
  std::array<char, kDigitCount> digits{};
};

DecimalDigits ToDecimalDigits(Number x);

// Room that WriteUnpadded needs for the given decimals: a sign, at most 37
// integer digits, the point and the decimals (the scientific form and "+Inf"
// are shorter).
constexpr std::size_t MaxUnpaddedLength(int decimals) {
  return 39 + static_cast<std::size_t>(decimals > 0 ? decimals : 0);
}

// Writes the text of `value` with `decimals` decimals, or its scientific form
// whose significant digits follow from `width`, without the padding to
// `width`. Returns the number of characters written.
std::size_t WriteUnpadded(const DecimalDigits& value, int width, int decimals, char* out);

// Drops the characters with codes 0 to 32 at both ends.
inline std::string_view TrimBlanks(std::string_view text) {
  auto blank = [](char c) { return static_cast<unsigned char>(c) <= 32; };
  while (!text.empty() && blank(text.front())) text.remove_prefix(1);
  while (!text.empty() && blank(text.back())) text.remove_suffix(1);
  return text;
}

}  // namespace zl::detail
