// SPDX-FileCopyrightText: 2026 The Zentrolab developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Conversions between the text of a value field and a number, and the decimals
// ladders with which every result is turned back into text.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "fields/number.h"

namespace zl {

// UTF-8 text of a value field to a number. Never fails on malformed text (the
// partial-value rule); throws FpError(kOverflow) when the scaled value leaves
// the extended range (2e4932).
Number ParseValue(std::string_view text);

// Fixed-point text, at least `width` characters (padded left with spaces),
// `decimals` decimals; the scientific form for magnitudes whose decimal scale
// exceeds 35.
std::string FormatFixed(Number x, int width, int decimals);

// The most decimals a precision selector offers: its items are "0" to this.
constexpr int kMaxSelectorDecimals = 6;

struct LadderStep {
  int width;
  int decimals;
};

// One result ladder. Steps apply in the order of the members; each step that
// applies replaces the text of the earlier ones, and each text is cut to
// `limit` characters as soon as it is made.
struct Ladder {
  LadderStep first;                                             // always
  std::array<LadderStep, kMaxSelectorDecimals + 1> bySelector;  // by the selector's digit
  bool hasBelowOne;                                             // the small pages' extra x < 1 step
  LadderStep belowOne;
  std::array<LadderStep, 9> byThreshold;  // x < 0.1, 0.01, ... 1e-9
  LadderStep maxPrecision;                // the maximum-precision switch
  int limit;                              // (x < 1e-17 is always 1:0)
};

extern const Ladder kStandardLadder;           // Ohm's law, combination totals
extern const Ladder kElementLadder;            // combination element fields
extern const Ladder kCoilLadder;               // coil page
extern const Ladder kBatteryLadder;            // battery C and I rows
extern const Ladder kTransistorCurrentLadder;  // transistor Ic and Ib rows
extern const Ladder kTransistorGainLadder;     // transistor h21e row
extern const Ladder kCapacitorLadder;          // capacitive reactance group

std::string FormatResult(Number x, const Ladder& ladder, std::string_view selectorText,
                         bool maxPrecision);

// Battery run time in hours split into whole hours, minutes and seconds
// (cut, never rounded). Throws FpError(kInvalid) when a truncation leaves the
// 64-bit range.
struct RunTimeTexts {
  std::string hours;
  std::string minutes;
  std::string seconds;
};
RunTimeTexts SplitRunTime(Number hours);

}  // namespace zl
