// SPDX-FileCopyrightText: 2026 The Zentrolab developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/application_setup.h"

#include <QAccessible>
#include <QProcess>
#include <QSettings>

#include "app/font_config_loader.h"
#include "app/precision_selector.h"
#include "app/qt_translation.h"
#include "app/screen_reader.h"
#include "app/value_input_interface.h"

namespace zl {

void PrepareApplication(QApplication& app, FontConfigLoader& fonts) {
  // Wayland links the window to the menu entry (and its icon) by this name.
  QGuiApplication::setDesktopFileName(QStringLiteral("org.zentrolab.Zentrolab"));
  InstallQtRussian(app);
  KeepNoSettings();
  InstallAccessibility();
  fonts.wait();
}

void KeepNoSettings() {
  for (const QSettings::Format format : {QSettings::NativeFormat, QSettings::IniFormat})
    QSettings::setPath(format, QSettings::UserScope, QProcess::nullDevice());
}

void InstallAccessibility() {
  QAccessible::installFactory(ValueInputInterface);
  QAccessible::installFactory(PrecisionSelectorInterface);
  ListenForScreenReaders();
}

void PreferX11UnderWayland() {
  const bool wayland = !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") ||
                       qgetenv("XDG_SESSION_TYPE") == QByteArrayLiteral("wayland");
  const bool x11 = !qEnvironmentVariableIsEmpty("DISPLAY");
  if (wayland && x11 && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
    qputenv("QT_QPA_PLATFORM", QByteArrayLiteral("xcb;wayland"));  // Wayland if X fails
}

}  // namespace zl
