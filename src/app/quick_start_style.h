// SPDX-FileCopyrightText: 2026 The Zentrolab developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The application's style, wrapped so that the first window on screen loads
// no image plugins. Reading an image file the usual way makes Qt load every
// image plugin it has, to ask each whether it wants the file (gif, ico and
// jpeg at least; tiff, webp and svg too where installed): more than a
// millisecond at start, for pictures that are all PNG.
#pragma once

#include <QStyle>

namespace zl {

// `base` (taken over) wrapped so that
//  - the menu bar's overflow button gets its icon only when it is first drawn
//    (it shows only when the menus do not fit the bar), and
//  - a group box's frame comes from the base style's own frame picture, read
//    with the PNG reader alone.
// Every pixel drawn is the base style's own.
QStyle* QuickStartStyle(QStyle* base);

}  // namespace zl
