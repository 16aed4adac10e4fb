// SPDX-FileCopyrightText: 2026 The Zentrolab developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/screen_centre.h"

#include <QScreen>
#include <QWidget>

namespace zl {

void CentreOnScreen(QWidget& window, const QScreen* screen) {
  if (!screen) return;
  // The frame counts once the window has one: the title bar is part of it.
  const QRect frame(QPoint(0, 0), window.frameGeometry().size());
  window.move(screen->availableGeometry().center() - frame.center());
}

}  // namespace zl
