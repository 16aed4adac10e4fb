// SPDX-FileCopyrightText: 2026 The Zentrolab developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The program's picture as data: a resistor on a blue tile, drawn as filled
// rectangles on a 32-unit grid. The window and About box icons are painted from
// this table at run time; the SVG and PNG icons of the desktop menu are
// generated from it at build time, so every copy shows the same picture.
#pragma once

#include <array>
#include <cstdint>

namespace zl {

struct IconRect {
  int x, y, width, height;  // in grid units
  std::uint32_t rgb;        // 0xRRGGBB
};

inline constexpr int kIconGrid = 32;

// Painted in order, later rectangles over earlier ones.
inline constexpr std::array<IconRect, 7> kIconRects{{
    {1, 1, 30, 30, 0x000080},   // tile
    {2, 15, 28, 2, 0xFFFFFF},   // leads
    {8, 11, 16, 10, 0xFFFFFF},  // body outline
    {9, 12, 14, 8, 0xFFFF00},   // body
    {11, 11, 2, 10, 0x800000},  // colour bands
    {15, 11, 2, 10, 0x800000},
    {19, 11, 2, 10, 0x800000},
}};

}  // namespace zl
