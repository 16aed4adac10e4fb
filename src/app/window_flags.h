// SPDX-FileCopyrightText: 2026 The Zentrolab developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The title bar of the program's fixed-size windows, the main window and the
// About box alike.
#pragma once

#include <Qt>

namespace zl {

// A window of `kind` (Qt::Window, Qt::Dialog) with a title, the system menu,
// minimise and close: with the flags customised, every button not named here,
// maximise among them, is left out.
constexpr Qt::WindowFlags FixedSizeWindowFlags(Qt::WindowType kind) {
  return kind | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
         Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint;
}

}  // namespace zl
