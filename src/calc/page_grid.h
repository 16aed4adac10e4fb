// SPDX-FileCopyrightText: 2026 The Zentrolab developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The grid every page stands on: pixels at 96 dots per inch, which the window
// scales to the font and style in use (app/window_geometry.h). These are the
// sizes and steps the pages share; what differs from page to page stays in
// its description.
#pragma once

namespace zl {

// A caption or unit label's text line stands this much below the top of the
// control it names, a unit label this far right of its field.
inline constexpr int kLabelDrop = 4;
inline constexpr int kUnitGap = 3;

inline constexpr int kFieldHeight = 21;
inline constexpr int kBoxHeight = 17;  // a check box or radio button

// The column of a large page's buttons: each overlaps the one above by a pixel.
inline constexpr int kColumnButtonWidth = 171;
inline constexpr int kColumnButtonHeight = 22;
inline constexpr int kColumnButtonStep = 21;

}  // namespace zl
