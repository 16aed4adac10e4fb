// SPDX-FileCopyrightText: 2026 The Zentrolab developers
// SPDX-License-Identifier: GPL-3.0-or-later
// ParseValue on any bytes. Beyond no crash and no undefined behaviour: the
// only fault is the overflow of a value beyond the range, a value is never
// NaN, and a leading space or plus sign changes nothing, while a leading minus
// sign negates a number and is dropped from a text that is not one (which
// reads as its leading digits).
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "checks.h"
#include "fields/format.h"

namespace {

using zl::FpFault;
using zl::fuzz::FaultOf;
using zl::fuzz::Require;

struct Outcome {
  std::optional<FpFault> fault;
  long double value = 0;
};

Outcome Parse(std::string_view text) {
  Outcome outcome;
  outcome.fault = FaultOf([&] { outcome.value = zl::ParseValue(text); });
  Require(!outcome.fault || *outcome.fault == FpFault::kOverflow,
          "ParseValue fails only with an overflow", text);
  Require(outcome.fault || !std::isnan(outcome.value), "ParseValue never gives NaN", text);
  return outcome;
}

// The same value, sign included, or the same fault.
bool Same(const Outcome& a, const Outcome& b) {
  if (a.fault || b.fault) return a.fault == b.fault;
  return a.value == b.value && std::signbit(a.value) == std::signbit(b.value);
}

Outcome Negated(Outcome outcome) {
  outcome.value = -outcome.value;
  return outcome;
}

// Digits, an optional point with digits, an optional exponent with at least
// one digit; not empty. Digits may be missing on either side of the point.
bool IsNumber(std::string_view text) {
  std::size_t pos = 0;
  auto skipDigits = [&] {
    const std::size_t start = pos;
    while (pos < text.size() && text[pos] >= '0' && text[pos] <= '9') ++pos;
    return pos > start;
  };
  auto skip = [&](std::string_view chars) {
    const bool found = pos < text.size() && chars.find(text[pos]) != std::string_view::npos;
    if (found) ++pos;
    return found;
  };
  skipDigits();
  if (skip(".")) skipDigits();
  if (skip("eE")) {
    skip("+-");
    if (!skipDigits()) return false;
  }
  return !text.empty() && pos == text.size();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  const Outcome plain = Parse(text);
  Require(Same(Parse(" " + text), plain), "a leading space changes nothing", text);

  // A second sign makes a text that is not a number, so only texts without one
  // keep these relations.
  if (!text.empty() && (text[0] == ' ' || text[0] == '+' || text[0] == '-')) return 0;
  Require(Same(Parse("+" + text), plain), "a leading plus sign changes nothing", text);
  const Outcome minus = Parse("-" + text);
  if (IsNumber(text)) {
    Require(Same(minus, Negated(plain)), "a leading minus sign negates a number", text);
  } else {
    Require(Same(minus, plain) && !std::signbit(plain.value),
            "a text that is not a number reads without its sign", text);
  }
  return 0;
}
