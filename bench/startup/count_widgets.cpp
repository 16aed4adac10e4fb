// SPDX-FileCopyrightText: 2026 The Zentrolab developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Prints how many widgets Zentrolab's window holds once shown, as
// findChildren<QWidget*>() counts them; with --types, how many of each class.
// Counted on screen, since a page not shown yet may still hold back the inner
// widgets of its drop-downs.
#include <QApplication>
#include <cstdio>
#include <cstring>

#include "app/pages_dlg.h"
#include "widget_types.h"

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  zl::TPagesDlg window;
  window.show();
  if (argc > 1 && std::strcmp(argv[1], "--types") == 0) PrintWidgetTypes(window);
  std::printf("%lld\n", static_cast<long long>(window.findChildren<QWidget*>().size()));
  return 0;
}
