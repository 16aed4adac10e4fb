// SPDX-FileCopyrightText: 2026 The Zentrolab developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Creates a page's controls from its description, at the positions of the
// 96-dpi layout scaled by one factor so that larger fonts never clip a caption.
#pragma once

#include <QFontMetricsF>
#include <QHash>
#include <QString>
#include <QWidget>
#include <cmath>
#include <span>

#include "calc/controls.h"

namespace zl {

// A length of the 96-dpi layout in pixels at the layout's scale.
inline int Px(int value, double scale) { return static_cast<int>(std::lround(value * scale)); }

// How wide captions and their controls come out in a widget's font and style.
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

 private:
  QFontMetricsF metrics_;
  QHash<char16_t, double> advances_;
  double checkBoxDecoration_;
  double radioDecoration_;
};

// Builds the controls on `page` in the order given, which is the tab order.
void BuildControls(QWidget* sheet, const ControlList& controls, double scale,
                   CaptionMetrics& captions);

// The factor that lets the captions fit the room the pages give them (at least 1).
double LayoutScale(CaptionMetrics& captions, std::span<const ControlList> pages);

}  // namespace zl
