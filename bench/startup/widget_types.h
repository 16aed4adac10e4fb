// SPDX-FileCopyrightText: 2026 The Zentrolab developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Prints how many widgets of each class a window holds, to compare the mix of
// Zentrolab's window with the floor's.
#pragma once

#include <QMap>
#include <QWidget>
#include <cstdio>

inline void PrintWidgetTypes(const QWidget& window) {
  QMap<QByteArray, int> byClass;
  for (const QWidget* widget : window.findChildren<QWidget*>()) {
    ++byClass[widget->metaObject()->className()];
  }
  for (auto it = byClass.cbegin(); it != byClass.cend(); ++it) {
    std::printf("%5d %s\n", it.value(), it.key().constData());
  }
}
