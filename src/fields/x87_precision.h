// SPDX-FileCopyrightText: 2026 The Zentrolab developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The x87 precision control of the calling thread. Every digit the program
// shows depends on the 64-bit significand, but the control is per thread and
// not every thread starts with it: Windows starts threads other than the main
// one at 53 bits. Hence the rule that whatever computes first makes sure of it.
#pragma once

#include <cstdint>

namespace zl {

// Bits 8-9 of the x87 control word.
enum class X87Precision : std::uint16_t { k24Bits = 0x0000, k53Bits = 0x0200, k64Bits = 0x0300 };

namespace detail {
inline constexpr std::uint16_t kX87PrecisionMask = 0x0300;

// GCC's inline assembly on every platform the program is built for (glibc and
// mingw-w64): MSVCRT's _controlfp ignores the precision control on x86-64.
inline std::uint16_t X87ControlWord() noexcept {
  std::uint16_t word;
  asm volatile("fnstcw %0" : "=m"(word));
  return word;
}
inline void SetX87ControlWord(std::uint16_t word) noexcept {
  asm volatile("fldcw %0" : : "m"(word));
}
}  // namespace detail

inline X87Precision CurrentX87Precision() noexcept {
  return static_cast<X87Precision>(detail::X87ControlWord() & detail::kX87PrecisionMask);
}

// Changes only the precision control; rounding and exception masks stay.
inline void SetX87Precision(X87Precision precision) noexcept {
  detail::SetX87ControlWord(
      static_cast<std::uint16_t>((detail::X87ControlWord() & ~detail::kX87PrecisionMask) |
                                 static_cast<std::uint16_t>(precision)));
}

// Sets the 64-bit significand when the thread has another; one control word
// read when it already has it.
inline void EnsureX87Precision64() noexcept {
  const std::uint16_t word = detail::X87ControlWord();
  if ((word & detail::kX87PrecisionMask) != static_cast<std::uint16_t>(X87Precision::k64Bits))
    detail::SetX87ControlWord(word | detail::kX87PrecisionMask);
}

}  // namespace zl
