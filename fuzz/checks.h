// SPDX-FileCopyrightText: 2026 The Zentrolab developers
// SPDX-License-Identifier: GPL-3.0-or-later
// What the fuzz targets check, whichever driver feeds them: a broken property
// prints what broke and aborts, which libFuzzer keeps as a crash and the replay
// test reports as a failure.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

#include "fields/number.h"

namespace zl::fuzz {

[[noreturn]] void Fail(std::string_view property, std::string_view text = {});

inline void Require(bool holds, std::string_view property, std::string_view text = {}) {
  if (!holds) Fail(property, text);
}

// The ten bytes of an x87 extended value taken as they are, so every encoding
// occurs: pseudo-denormals, unnormals, pseudo-infinities and NaNs as well.
// Missing bytes count as zero.
long double ExtendedFromBytes(const std::uint8_t* data, std::size_t size);

// The fault of an FpError, after checking that its text is the one of that
// fault.
FpFault CheckedFault(const FpError& error);

// Runs `f`: nothing when it returns, the fault when it throws FpError; any
// other exception is a failure.
template <class F>
std::optional<FpFault> FaultOf(F&& f) {
  try {
    f();
  } catch (const FpError& error) {
    return CheckedFault(error);
  } catch (...) {
    Fail("only FpError is ever thrown");
  }
  return std::nullopt;
}

// Whether `text` is a scientific text whose decimal value lies above the
// largest extended value: a ladder that rounds the top of the range up writes
// such a text, and reading it back is an overflow.
bool AboveExtendedRange(std::string_view text);

// ParseValue of a text written for a finite value: never a fault, except the
// overflow of a text above the range.
void RequireParsesBack(std::string_view text);

// The same for a whole (uncut) text of FormatFixed, which must also read back
// as `x` within the text's rounding, plus that of the 19 digits from which
// every text is cut (whose last place is 1e-17 for values below 1).
void RequireReadsBackClose(long double x, std::string_view text);

}  // namespace zl::fuzz
