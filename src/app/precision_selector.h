// SPDX-FileCopyrightText: 2026 The Zentrolab developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A precision selector: an editable drop-down of "0" to the most decimals
// (kMaxSelectorDecimals) that takes one
// typed character. The accessibility tree shows it as a combo box named by its
// caption label, with its text as its value: Qt would name an editable
// drop-down by its value on Linux ("3" for each of three selectors).
#pragma once

#include <QComboBox>

class QAccessibleInterface;

namespace zl {

// Making a drop-down editable costs about as much as building a page's fields,
// so a selector becomes editable only when it is first shown; until then it
// holds its text all the same (currentText(), setCurrentText() work).
// lineEdit() is null until the selector has been shown: show its page first.
class PrecisionSelector : public QComboBox {
  Q_OBJECT

 public:
  PrecisionSelector(const QString& text, QWidget* parent);

 protected:
  void showEvent(QShowEvent* event) override;
  // A click into the text selects its one character, so that the digit typed
  // next replaces it (the typing limit would drop it otherwise).
  bool eventFilter(QObject* watched, QEvent* event) override;
};

// The selectors' accessibility interfaces, for QAccessible::installFactory
// (the application's set-up installs it).
QAccessibleInterface* PrecisionSelectorInterface(const QString& className, QObject* object);

}  // namespace zl
