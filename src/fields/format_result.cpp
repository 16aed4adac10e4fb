#include <algorithm>
#include <array>
#include <cstddef>
#include <string>
#include <vector>

#include "fields/decimal_digits.h"
#include "fields/format.h"

namespace zl {
namespace {

// Each ladder threshold is the extended value nearest to its decimal fraction.
constexpr std::array<long double, 9> kThresholds = {0.1L,  0.01L, 0.001L, 1e-4L, 1e-5L,
                                                    1e-6L, 1e-7L, 1e-8L,  1e-9L};
// Below this every ladder writes a whole number.
constexpr long double kWholeNumberBelow = 1e-17L;
constexpr LadderStep kWholeNumberStep = {1, 0};

bool IsSelectorDigit(std::string_view selectorText) {
  return selectorText.size() == 1 && selectorText[0] >= '0' && selectorText[0] <= '6';
}

// Every step that applies replaces the earlier ones, so the text shown is that
// of the last applicable step; the earlier texts need not be made at all.
LadderStep FinalStep(long double x, const Ladder& ladder, std::string_view selectorText,
                     bool maxPrecision) {
  LadderStep step = ladder.first;
  if (IsSelectorDigit(selectorText)) step = ladder.bySelector[selectorText[0] - '0'];
  if (ladder.hasBelowOne && x < 1) step = ladder.belowOne;
  for (std::size_t i = 0; i < kThresholds.size(); ++i) {
    if (x < kThresholds[i]) step = ladder.byThreshold[i];
  }
  if (maxPrecision) step = ladder.maxPrecision;
  if (x < kWholeNumberBelow) step = kWholeNumberStep;
  return step;
}

// The padded text cut to `limit`, trimmed, and cut to `limit` again.
std::string CutAndTrim(std::string_view padded, int limit) {
  const std::size_t cut = static_cast<std::size_t>(limit > 0 ? limit : 0);
  std::string_view text = detail::TrimBlanks(padded.substr(0, cut));
  return std::string(text.substr(0, cut));
}

}  // namespace

std::string FormatResult(long double x, const Ladder& ladder, std::string_view selectorText,
                         bool maxPrecision) {
  const LadderStep step = FinalStep(x, ladder, selectorText, maxPrecision);
  const detail::DecimalDigits value = detail::ToDecimalDigits(x);

  const std::size_t padWidth = static_cast<std::size_t>(step.width > 0 ? step.width : 0);
  const std::size_t room = padWidth + detail::MaxUnpaddedLength(step.decimals);
  std::array<char, 128> local;
  std::vector<char> large;  // only for ladders with unusually many decimals
  char* buffer = local.data();
  if (room > local.size()) {
    large.resize(room);
    buffer = large.data();
  }

  // Write the text at the end of its padding, then pull in the spaces before it.
  const std::size_t length =
      detail::WriteUnpadded(value, step.width, step.decimals, buffer + padWidth);
  const std::size_t padding = length < padWidth ? padWidth - length : 0;
  char* start = buffer + padWidth - padding;
  std::fill(start, buffer + padWidth, ' ');
  return CutAndTrim(std::string_view(start, padding + length), ladder.limit);
}

}  // namespace zl
