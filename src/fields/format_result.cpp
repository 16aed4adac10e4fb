// SPDX-FileCopyrightText: 2026 The Zentrolab developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <algorithm>
#include <array>
#include <cstddef>
#include <string>

#include "fields/decimal_digits.h"
#include "fields/format.h"
#include "fields/number.h"

namespace zl {
namespace {

// Each ladder threshold is the extended value nearest to its decimal fraction.
constexpr std::array<Number, 9> kThresholds = {0.1L,  0.01L, 0.001L, 1e-4L, 1e-5L,
                                               1e-6L, 1e-7L, 1e-8L,  1e-9L};
// Below this every ladder writes a whole number.
constexpr Number kWholeNumberBelow = 1e-17L;
constexpr LadderStep kWholeNumberStep = {1, 0};

bool IsSelectorDigit(std::string_view selectorText) {
  return selectorText.size() == 1 && selectorText[0] >= '0' &&
         selectorText[0] <= '0' + kMaxSelectorDecimals;
}

// Every step that applies replaces the earlier ones, so the text shown is that
// of the last applicable step; the earlier texts need not be made at all.
LadderStep FinalStep(Number x, const Ladder& ladder, std::string_view selectorText,
                     bool maxPrecision) {
  LadderStep step = ladder.first;
  if (IsSelectorDigit(selectorText)) step = ladder.bySelector[selectorText[0] - '0'];
  if (ladder.hasBelowOne && x < 1) step = ladder.belowOne;
  // The thresholds fall, so the first one that x is not below ends the walk.
  for (std::size_t i = 0; i < kThresholds.size() && x < kThresholds[i]; ++i) {
    step = ladder.byThreshold[i];
  }
  if (maxPrecision) step = ladder.maxPrecision;
  if (x < kWholeNumberBelow) step = kWholeNumberStep;
  return step;
}

}  // namespace

std::string FormatResult(Number x, const Ladder& ladder, std::string_view selectorText,
                         bool maxPrecision) {
  const LadderStep step = FinalStep(x, ladder, selectorText, maxPrecision);
  const detail::DecimalDigits value = detail::ToDecimalDigits(x);

  std::array<char, 64> local;
  std::string large;  // only for ladders with unusually many decimals
  char* text = local.data();
  if (detail::MaxUnpaddedLength(step.decimals) > local.size()) {
    large.resize(detail::MaxUnpaddedLength(step.decimals));
    text = large.data();
  }
  const std::size_t length = detail::WriteUnpadded(value, step.width, step.decimals, text);

  // The text is padded with spaces to the width, cut to the limit, trimmed and
  // cut again. The padding never survives the trim, so only the part of the
  // text itself that the first cut leaves matters.
  const std::size_t width = static_cast<std::size_t>(step.width > 0 ? step.width : 0);
  const std::size_t limit = static_cast<std::size_t>(ladder.limit > 0 ? ladder.limit : 0);
  const std::size_t padding = length < width ? width - length : 0;
  const std::size_t kept = limit > padding ? std::min(length, limit - padding) : 0;
  const std::string_view trimmed = detail::TrimBlanks(std::string_view(text, kept));
  return std::string(trimmed.substr(0, limit));
}

}  // namespace zl
