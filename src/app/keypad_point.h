// SPDX-FileCopyrightText: 2026 The Zentrolab developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The numeric keypad's decimal key types the separator of the keyboard layout:
// a comma in a Russian one, where a value is read only up to a comma ("1,5"
// is 1). In a value field that key types a point whatever the layout; the
// comma of the main keyboard stays a comma.
#pragma once

#include <QKeyEvent>

namespace zl {

inline bool IsKeypadSeparator(const QKeyEvent& key) {
  return key.modifiers().testFlag(Qt::KeypadModifier) &&
         (key.key() == Qt::Key_Comma || key.key() == Qt::Key_Period) &&
         key.text() != QLatin1String(".");
}

// Hands `key` to `type`, the keypad's decimal key as a point.
template <class TypeKey>
void TypeWithKeypadPoint(QKeyEvent* key, TypeKey type) {
  if (!IsKeypadSeparator(*key)) {
    type(key);
    return;
  }
  QKeyEvent point(key->type(), Qt::Key_Period, key->modifiers(), QStringLiteral("."),
                  key->isAutoRepeat(), key->count());
  type(&point);
  key->setAccepted(point.isAccepted());
}

}  // namespace zl
