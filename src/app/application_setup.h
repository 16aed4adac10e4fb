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

}  // namespace zl
