// SPDX-FileCopyrightText: 2026 The Zentrolab developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <QApplication>

#include "app/application_setup.h"
#include "app/font_config_loader.h"
#include "app/pages_dlg.h"

int main(int argc, char* argv[]) {
  zl::PreferX11UnderWayland();
  // Only a preload (font_config_loader.h): joined in PrepareApplication, before
  // the window exists; the program runs the same without it.
  zl::FontConfigLoader fonts;
  QApplication app(argc, argv);
  zl::PrepareApplication(app, fonts);
  zl::TPagesDlg pagesDlg;
  pagesDlg.show();
  return app.exec();
}
