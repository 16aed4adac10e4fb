// SPDX-FileCopyrightText: 2026 The Zentrolab developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Both windows open in the middle of the screen.
#pragma once

class QWidget;

namespace zl {

enum class Centring {
  kFirstShowing,  // the main window: where the user puts it later, it stays
  kEveryShowing,  // the About box: each time it opens
};

// Puts the frame of the top-level `window` in the middle of the free area of
// its screen when it is shown. A window manager frames a window only once it
// is on screen, so until its own frame is known, that of `framedLike` (a
// window framed the same way, already on screen) stands in for it, and once
// the real frame differs, the window is centred again.
void CentreWhenShown(QWidget& window, Centring when, const QWidget* framedLike = nullptr);

}  // namespace zl
