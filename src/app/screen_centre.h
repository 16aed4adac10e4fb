// SPDX-FileCopyrightText: 2026 The Zentrolab developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Both windows open in the middle of the screen.
#pragma once

class QScreen;
class QWidget;

namespace zl {

// Moves the top-level `window` so that the middle of its frame is the middle
// of the free area of `screen` (nothing happens without a screen).
void CentreOnScreen(QWidget& window, const QScreen* screen);

}  // namespace zl
