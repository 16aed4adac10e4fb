// SPDX-FileCopyrightText: 2026 The Zentrolab developers
// SPDX-License-Identifier: GPL-3.0-or-later
// How large captions and controls come out in the window's font and style:
// what the layout of the pages is measured against.
#pragma once

#include <QFontMetricsF>
#include <QHash>
#include <QSize>
#include <QString>

#include "calc/controls.h"

class QWidget;

namespace zl {

// Captions are measured by their characters' advances, not shaped: shaping
// every caption of six pages at start would cost more than building them, and
// kerning only ever narrows a caption, so the sum is a safe bound.
class CaptionMetrics {
 public:
  explicit CaptionMetrics(const QWidget& window);

  double width(const QString& text);
  double textHeight() const { return metrics_.height(); }
  // What a check box or radio button adds to its caption: indicator and spacing.
  double decoration(ControlKind kind) const;
  // The least height the style gives a control of this kind; 0 where it sets none.
  int leastHeight(ControlKind kind) const;
  QSize selectorSize() const { return selectorSize_; }
  // How far down a group box's title reaches: the rows a control in the box must stay below.
  int groupTitleDepth() const { return groupTitleDepth_; }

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

}  // namespace zl
