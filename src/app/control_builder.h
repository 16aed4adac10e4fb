// SPDX-FileCopyrightText: 2026 The Zentrolab developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Creates a page's controls from its description, at the positions of the
// 96-dpi layout scaled so that every caption, field and selector gets the room
// the font and the style in use need.
#pragma once

#include <QFontMetricsF>
#include <QHash>
#include <QRect>
#include <QString>
#include <QWidget>
#include <cmath>
#include <span>
#include <vector>

#include "calc/controls.h"

namespace zl {

// A length of the 96-dpi layout in pixels at the layout's scale.
inline int Px(int value, double scale) { return static_cast<int>(std::lround(value * scale)); }

// The factors from the 96-dpi layout to pixels: across for x and widths, down
// for y and heights. Down is never less than across, so the layout keeps its
// proportions unless the style wants taller controls than the font does.
struct LayoutScale {
  double across = 1;
  double down = 1;
};

// How large captions and controls come out in a widget's font and style.
// Captions are measured by their characters' advances, not shaped: shaping
// every caption of six pages at start would cost more than building them, and
// kerning only ever narrows a caption, so the sum is a safe bound.
class CaptionMetrics {
 public:
  explicit CaptionMetrics(const QWidget& window);

  double Width(const QString& text);
  double TextHeight() const { return metrics_.height(); }
  // What a check box or radio button adds to its caption: indicator and spacing.
  double Decoration(ControlKind kind) const;
  // The least height the style gives a control of this kind; 0 where it sets none.
  int LeastHeight(ControlKind kind) const;
  QSize SelectorSize() const { return selectorSize_; }
  // How far down a group box's title reaches: the rows a control in the box must stay below.
  int GroupTitleDepth() const { return groupTitleDepth_; }

 private:
  QFontMetricsF metrics_;
  QHash<char16_t, double> advances_;
  double checkBoxDecoration_;
  double radioDecoration_;
  int fieldHeight_;
  int buttonHeight_;
  int checkBoxHeight_;
  int radioHeight_;
  QSize selectorSize_;
  int groupTitleDepth_;
};

// Builds the controls on `sheet` in the order given, which is the tab order,
// each at its place from LayOutPages.
void BuildControls(QWidget* sheet, const ControlList& controls, std::span<const QRect> places);

// The page's width in the 96-dpi layout: the page control's, less its frame.
inline constexpr int kPageWidth = 428;

// The pages laid out at the least factors (each at least 1) at which the
// captions fit the room the pages give them, every control is as tall as the
// style needs, and each page and group box holds its controls: the factors,
// and where each control of each page stands, in pixels relative to its parent.
struct PagesLayout {
  LayoutScale scale;
  std::vector<std::vector<QRect>> places;  // by page, then by control
};
PagesLayout LayOutPages(CaptionMetrics& metrics, std::span<const ControlList> pages);

}  // namespace zl
