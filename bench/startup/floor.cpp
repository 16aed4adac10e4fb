// SPDX-FileCopyrightText: 2026 The Zentrolab developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The floor: a bare Qt Widgets program shaped like Zentrolab's window
// (floor_window.cpp), holding as many widgets as asked, so that its start-up is
// the least this toolkit allows.
//   startup_floor [WIDGETS]          shows the window (default 230 widgets)
//   startup_floor --count [WIDGETS]  builds it, prints the count of each class
//                                    and the total, and exits
#include <QApplication>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "floor_window.h"
#include "widget_types.h"

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  const bool countOnly = argc > 1 && std::strcmp(argv[1], "--count") == 0;
  const int argWidgets = countOnly ? 2 : 1;
  const int target = argc > argWidgets ? std::atoi(argv[argWidgets]) : 230;

  QMainWindow window;
  BuildFloorWindow(window, target);
  if (countOnly) {
    PrintWidgetTypes(window);
    std::printf("%lld\n", static_cast<long long>(window.findChildren<QWidget*>().size()));
    return 0;
  }
  window.show();
  return app.exec();
}
