// SPDX-FileCopyrightText: 2026 The Zentrolab developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Where the controls of the pages stand: the 96-dpi places scaled so that
// every caption, field and selector gets the room the font and the style in
// use need.
#pragma once

#include <QRect>
#include <span>
#include <vector>

#include "app/caption_metrics.h"
#include "app/window_geometry.h"
#include "calc/controls.h"

namespace zl {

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
