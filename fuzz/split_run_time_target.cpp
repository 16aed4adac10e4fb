// SPDX-FileCopyrightText: 2026 The Zentrolab developers
// SPDX-License-Identifier: GPL-3.0-or-later
// SplitRunTime on any ten-byte extended value. Beyond no crash and no undefined
// behaviour: a run time whose ten-thousandths of an hour fit 64 bits splits;
// anything else (beyond that range, infinite or NaN) is at most an invalid
// operation. The parts are the whole hours, whole minutes below 60 and seconds
// below 60 with one decimal, all of the run time's sign.
//
// The parts cut the fraction of the hour: four decimals of it, then two
// decimals of the minute, so the time shown is never more than the run time
// and at most a ten-thousandth of an hour and a hundredth of a minute less.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "checks.h"
#include "fields/format.h"

namespace {

using zl::fuzz::Require;

// Optional minus sign, then digits with `decimals` of them after a point.
bool IsPlainNumber(std::string_view text, std::size_t decimals) {
  if (!text.empty() && text[0] == '-') text.remove_prefix(1);
  const std::size_t point = decimals == 0 ? text.size() : text.size() - decimals - 1;
  if (text.empty() || point == 0 || point > text.size()) return false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const bool ok = i == point && decimals > 0 ? text[i] == '.' : text[i] >= '0' && text[i] <= '9';
    if (!ok) return false;
  }
  return true;
}

void CheckParts(long double hours, const zl::RunTimeTexts& parts) {
  Require(IsPlainNumber(parts.hours, 0), "hours are a whole number", parts.hours);
  Require(IsPlainNumber(parts.minutes, 0), "minutes are a whole number", parts.minutes);
  Require(IsPlainNumber(parts.seconds, 1), "seconds have one decimal", parts.seconds);

  // The texts are plain decimals, so the parser reads them exactly.
  const long double h = zl::ParseValue(parts.hours);
  const long double m = zl::ParseValue(parts.minutes);
  const long double s = zl::ParseValue(parts.seconds);
  Require(std::fabs(m) < 60, "minutes below 60", parts.minutes);
  Require(std::fabs(s) < 60, "seconds below 60", parts.seconds);
  const bool negative = hours < 0;
  for (const std::string* part : {&parts.hours, &parts.minutes, &parts.seconds}) {
    Require(negative || (*part)[0] != '-', "a run time's parts take its sign", *part);
  }
  for (const long double part : {h, m, s}) {
    Require(!negative || part <= 0, "a run time's parts take its sign");
  }

  // Hours and their fraction apart, so that large run times lose nothing to
  // rounding here; the split's own products round by up to half a unit in
  // the last place of T * 10000, which the slack allows.
  const long double whole = std::trunc(std::fabs(hours));
  Require(std::fabs(h) == whole, "the hours are the whole hours", parts.hours);
  const long double shown = std::fabs(m) / 60 + std::fabs(s) / 3600;
  const long double fraction = std::fabs(hours) - whole;
  const long double slack = 1e-15L + std::ldexp(std::fabs(hours), -62);
  Require(shown <= fraction + slack, "the parts never show more than the run time");
  Require(fraction - shown < 1e-4L + 1.0L / 6000 + slack,
          "the parts cut less than a ten-thousandth of an hour and a hundredth of a minute");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const long double hours = zl::fuzz::ExtendedFromBytes(data, size);
  zl::RunTimeTexts parts;
  const auto fault = zl::fuzz::FaultOf([&] { parts = zl::SplitRunTime(hours); });
  // Just below 2^63 ten-thousandths of an hour, where the product's rounding
  // cannot reach 2^63.
  constexpr long double kAlwaysSplits = 922337203685477;
  if (fault) {
    Require(*fault == zl::FpFault::kInvalid, "a run time fails only as an invalid operation");
    Require(!(std::fabs(hours) < kAlwaysSplits), "a run time within the 64-bit range splits");
    return 0;
  }
  CheckParts(hours, parts);
  return 0;
}
