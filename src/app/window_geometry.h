// SPDX-FileCopyrightText: 2026 The Zentrolab developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The window's geometry in one place. Every place and size of the window and
// its pages is given in pixels of a 96-dpi layout (the pages' descriptions in
// src/calc use the same grid) and scaled to the font and style in use by Px().
#pragma once

#include <QPoint>
#include <QSize>
#include <cmath>

namespace zl {

// The height of a line of the layout's captions on its grid (calc/page_grid.h):
// an 8-point font at 96 dpi is 8 * 96 / 72 = 10.7 pixels, 13 with its line spacing. A font
// with taller lines widens the layout in proportion.
inline constexpr double kLayoutTextHeight = 13;

// The page control, tab bar and frame included, and the panel's border that
// surrounds it on every side: together the window's client area, 442 × 288.
inline constexpr QSize kPageControlSize{432, 278};
inline constexpr int kPanelBorder = 5;
inline constexpr QSize kClientSize = kPageControlSize + QSize(2 * kPanelBorder, 2 * kPanelBorder);

// A page's width: the page control's, less its frame on either side (428).
inline constexpr int kPageFrame = 2;
inline constexpr int kPageWidth = kPageControlSize.width() - 2 * kPageFrame;

// A label no one sees, behind the pages.
inline constexpr QPoint kHiddenLabelPlace{100, 100};

// A length of the 96-dpi layout in pixels at the layout's scale.
inline int Px(int value, double scale) { return static_cast<int>(std::lround(value * scale)); }

// The factors from the 96-dpi layout to pixels: across for x and widths, down
// for y and heights. Down is never less than across, so the layout keeps its
// proportions unless the style wants taller controls than the font does.
struct LayoutScale {
  double across = 1;
  double down = 1;
};

inline QSize Px(QSize size, LayoutScale scale) {
  return {Px(size.width(), scale.across), Px(size.height(), scale.down)};
}
inline QPoint Px(QPoint point, LayoutScale scale) {
  return {Px(point.x(), scale.across), Px(point.y(), scale.down)};
}

}  // namespace zl
