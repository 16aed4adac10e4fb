// SPDX-FileCopyrightText: 2026 The Zentrolab developers
// SPDX-License-Identifier: GPL-3.0-or-later
// FormatResult and FormatFixed on any ten-byte extended value (every encoding),
// any ladder, any selector text and either state of the maximum-precision
// switch. Input: bytes 0-9 the value; byte 10 the ladder (its low bits) and the
// switch (bit 7); the rest the selector text.
//
// Beyond no crash and no undefined behaviour:
// - a value that is not NaN always formats; NaNs, and the encodings the x87
//   rejects as operands and compares as NaN (unnormals, pseudo-infinities),
//   which no arithmetic here produces, may at most raise an FpError;
// - a result is never empty, never longer than its ladder's limit, carries no
//   space, starts with '-' exactly when the value's sign bit is set, and is one
//   of the ladder's steps written by FormatFixed, cut to the limit;
// - FormatFixed pads to the width of every step, and its text of a finite
//   value reads back as the value, within the text's rounding;
// - the text of a finite value reads back with ParseValue without a fault,
//   except within rounding distance of the largest extended value
//   (1.18973149535723176502e4932): a step that rounds up there writes a text
//   above it, and reading that text back is an overflow, as it is for any
//   such text. Result steps do so from about 1.18973149e4932 (eight
//   significant digits, "1.1897315E+4932"); FormatFixed at three from
//   1.1895e4932 ("1.19E+4932"). That is kept; only these texts may overflow.
#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "checks.h"
#include "fields/format.h"

namespace {

using zl::fuzz::Require;

constexpr std::array<const zl::Ladder*, 7> kLadders = {
    &zl::kStandardLadder,  &zl::kElementLadder,           &zl::kCoilLadder,
    &zl::kBatteryLadder,   &zl::kTransistorCurrentLadder, &zl::kTransistorGainLadder,
    &zl::kCapacitorLadder,
};

std::vector<zl::LadderStep> StepsOf(const zl::Ladder& ladder) {
  std::vector<zl::LadderStep> steps = {ladder.first, ladder.belowOne, ladder.maxPrecision, {1, 0}};
  steps.insert(steps.end(), ladder.bySelector.begin(), ladder.bySelector.end());
  steps.insert(steps.end(), ladder.byThreshold.begin(), ladder.byThreshold.end());
  return steps;
}

bool IsResultCharacter(char c) {
  return (c >= '0' && c <= '9') || c == '.' || c == '-' || c == '+' || c == 'E' || c == 'I' ||
         c == 'n' || c == 'f';
}

std::string_view TrimSpaces(std::string_view text) {
  while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
  return text;
}

// Checks FormatFixed for every step and tells whether `result` is one of them
// cut to the limit.
bool IsAStepOfTheLadder(long double x, const zl::Ladder& ladder, std::string_view result) {
  bool found = false;
  for (const zl::LadderStep& step : StepsOf(ladder)) {
    const std::string fixed = zl::FormatFixed(x, step.width, step.decimals);
    Require(fixed.size() >= static_cast<std::size_t>(step.width), "FormatFixed pads to the width",
            fixed);
    if (std::isfinite(x)) zl::fuzz::RequireReadsBackClose(x, fixed);
    const std::string_view cut = std::string_view(fixed).substr(0, ladder.limit);
    found = found || TrimSpaces(cut) == result;
  }
  return found;
}

void CheckResult(long double x, const zl::Ladder& ladder, const std::string& text) {
  Require(!text.empty(), "a result is never empty");
  Require(text.size() <= static_cast<std::size_t>(ladder.limit), "a result keeps to its limit",
          text);
  for (const char c : text) Require(IsResultCharacter(c), "a result is a number", text);
  Require((text[0] == '-') == std::signbit(x), "a result's sign is the value's", text);
  if (std::isnan(x)) return;
  Require(IsAStepOfTheLadder(x, ladder, text), "a result is a step of its ladder", text);
  if (std::isfinite(x)) zl::fuzz::RequireParsesBack(text);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const long double x = zl::fuzz::ExtendedFromBytes(data, size);
  const std::uint8_t choice = size > 10 ? data[10] : 0;
  const zl::Ladder& ladder = *kLadders[(choice & 0x7F) % kLadders.size()];
  const bool maxPrecision = (choice & 0x80) != 0;
  const std::string_view selector =
      size > 11 ? std::string_view(reinterpret_cast<const char*>(data) + 11, size - 11) : "";

  std::string text;
  const auto fault =
      zl::fuzz::FaultOf([&] { text = zl::FormatResult(x, ladder, selector, maxPrecision); });
  if (fault) {
    Require(std::isnan(x), "a value that is not NaN always formats");
    return 0;
  }
  CheckResult(x, ladder, text);
  return 0;
}
