// SPDX-FileCopyrightText: 2026 The Zentrolab developers
// SPDX-License-Identifier: GPL-3.0-or-later
// What the program sets up on the application before its window is made.
#pragma once

#include <QApplication>

namespace zl {

class FontConfigLoader;

// The desktop file name, Qt's Russian texts, no settings kept between runs
// (KeepNoSettings) and what assistive tools are given (InstallAccessibility). Returns once `fonts`
// (started before the application) has read the font configuration: the window, and with it the
// first text, comes next.
void PrepareApplication(QApplication& app, FontConfigLoader& fonts);

// The program keeps nothing between runs, but Qt's own save dialog keeps its
// history, last folder and view in Qt's shared user settings ("QtProject")
// and reads them back next time. Every user setting of the process goes where
// none can be written or read: under the null device, which is no folder.
// Call it once, before anything makes a QSettings. (On Windows Qt's settings
// are the registry, which no path redirects: there the program does without
// Qt's save dialog, save_dialog_windows.cpp.)
void KeepNoSettings();

// The accessibility interfaces of the program's own controls (the value
// fields, the hours field, the precision selectors) and the screen reader's
// descriptions of the fields. Call it before the window is made; again, it
// changes nothing.
void InstallAccessibility();

// Wayland lets no ordinary program keep its window above the others or place
// it on the screen; an X client can, also through XWayland. So where both are
// at hand and the user has chosen no platform (QT_QPA_PLATFORM; -platform
// still wins over it), the program runs as an X client. Call it before the
// application is made.
void PreferX11UnderWayland();

}  // namespace zl
