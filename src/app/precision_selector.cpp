// SPDX-FileCopyrightText: 2026 The Zentrolab developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/precision_selector.h"

#include <QEvent>
#include <QLineEdit>
#include <QStringList>

#include "app/screen_reader.h"

namespace zl {

PrecisionSelector::PrecisionSelector(const QString& text, QWidget* parent) : QComboBox(parent) {
  // One insertion of all the places: the list model takes them in one go.
  static const QStringList places = [] {
    QStringList list;
    for (int i = 0; i <= 6; ++i) list << QString::number(i);
    return list;
  }();
  addItems(places);
  setCurrentText(text);
}

void PrecisionSelector::showEvent(QShowEvent* event) {
  if (!isEditable()) {
    setEditable(true);  // the line edit takes the current text
    setInsertPolicy(QComboBox::NoInsert);
    lineEdit()->setMaxLength(1);  // only typing: the program never writes it
    lineEdit()->installEventFilter(this);
    NameSelectorText(*this);
  }
  QComboBox::showEvent(event);
}

bool PrecisionSelector::eventFilter(QObject* watched, QEvent* event) {
  // The press has placed the cursor; the release (no drag in these fields)
  // leaves the selection alone.
  if (watched == lineEdit() && event->type() == QEvent::MouseButtonRelease) lineEdit()->selectAll();
  return QComboBox::eventFilter(watched, event);
}

}  // namespace zl
