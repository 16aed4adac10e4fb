// SPDX-FileCopyrightText: 2026 The Zentrolab developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <cstdint>
#include <string>

#include "fields/decimal_digits.h"
#include "fields/format.h"
#include "fields/number.h"

namespace zl {

// The hours are cut, never rounded: four decimals of the hour become minutes,
// two decimals of the minute become seconds, so the time shown never exceeds
// the time computed.
RunTimeTexts SplitRunTime(Number hours) {
  const std::int64_t wholeHours = Trunc(hours);
  // All four decimals come from one product: from T * 100 and T * 10000, each
  // rounded on its own, the two pairs could disagree by a hundredth of an hour
  // (0.39 h, just below it in binary, would show as 0:23:59.4).
  const std::int64_t fourDecimals = Trunc(Mul(hours, 10000));
  const auto hundredths = static_cast<Number>(fourDecimals / 100 % 100);
  const auto tenThousandths = static_cast<Number>(fourDecimals % 100);
  const Number minutes = Mul(Div(Add(hundredths, Div(tenThousandths, 100)), 100), 60);
  const std::int64_t wholeMinutes = Trunc(minutes);
  const auto minuteHundredths = static_cast<Number>(Trunc(Mul(minutes, 100)) % 100);
  const Number seconds = Mul(Div(minuteHundredths, 100), 60);

  // A 64-bit whole number never needs more than 20 characters, so the hours'
  // right-justification in 22 and its cut to 22 vanish in the trim.
  return {std::to_string(wholeHours), std::to_string(wholeMinutes),
          std::string(detail::TrimBlanks(FormatFixed(seconds, 2, 1)))};
}

}  // namespace zl
