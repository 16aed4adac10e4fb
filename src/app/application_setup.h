// SPDX-FileCopyrightText: 2026 The Zentrolab developers
// SPDX-License-Identifier: GPL-3.0-or-later
// What the program sets up on the application before its window is made.
#pragma once

#include <QApplication>

namespace zl {

class FontConfigLoader;

// The desktop file name and Qt's Russian texts. Returns once `fonts` (started
// before the application) has read the font configuration: the window, and
// with it the first text, comes next.
void PrepareApplication(QApplication& app, FontConfigLoader& fonts);

// Wayland lets no ordinary program keep its window above the others or place
// it on the screen; an X client can, also through XWayland. So where both are
// at hand and the user has chosen no platform (QT_QPA_PLATFORM; -platform
// still wins over it), the program runs as an X client. Call it before the
// application is made.
void PreferX11UnderWayland();

}  // namespace zl
