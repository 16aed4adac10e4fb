// SPDX-FileCopyrightText: 2026 The Zentrolab developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A single-line value field.
#pragma once

#include <QLineEdit>

#include "app/value_input.h"

namespace zl {

class ValueField : public QLineEdit, public ValueInput {
  Q_OBJECT
  Q_INTERFACES(zl::ValueInput)

 public:
  // Starts with `text`, written as the program's, without a text change of its own.
  ValueField(const QString& name, const QString& text, int typingLimit, QWidget* parent);

  QString inputText() const override { return text(); }
  int inputCursor() const override { return cursorPosition(); }
  void setInputCursor(int position) override { setCursorPosition(position); }
  std::pair<int, int> inputSelection() const override;
  void selectInput(int start, int end) override;
  QRect characterRect(int offset) const override;
  int offsetAt(QPoint point) override { return cursorPositionAt(point); }

 protected:
  void keyPressEvent(QKeyEvent* event) override;

 private:
  friend class TypingLimitValidator;
  void writeProgramText(const QString& text) override;
  void replaceText(int from, int to, const QString& text) override;
  void separateUndoStep();

  // The text an edit starts from: its length, and how many of its
  // characters are selected (the edit replaces them).
  int baseLength_ = 0;
  int baseSelected_ = 0;
};

}  // namespace zl
