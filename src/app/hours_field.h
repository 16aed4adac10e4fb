// SPDX-FileCopyrightText: 2026 The Zentrolab developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The hours field of the battery run time: a multi-line control that behaves as
// a right-justified one-line value field. Enter inserts no line break, lines
// never wrap, line breaks that arrive otherwise (pasted, dropped) are dropped, and it never selects
// its text on entry. Its value is its whole text. It draws as a one-line field: the style's panel
// and frame, with the focus frame where the style has one.
#pragma once

#include <QMargins>
#include <QPlainTextEdit>
#include <QStyleOptionFrame>
#include <optional>

#include "app/value_input.h"

namespace zl {

class HoursField : public QPlainTextEdit, public ValueInput {
  Q_OBJECT
  Q_INTERFACES(zl::ValueInput)

 public:
  HoursField(const QString& name, int typingLimit, QWidget* parent);

  QString inputText() const override { return toPlainText(); }
  int inputCursor() const override { return textCursor().position(); }
  void setInputCursor(int position) override;
  std::pair<int, int> inputSelection() const override;
  void selectInput(int start, int end) override;
  QRect characterRect(int offset) const override;
  int offsetAt(QPoint point) override;

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  bool event(QEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  void writeProgramText(const QString& text) override;
  void replaceText(int from, int to, const QString& text) override;
  QStyleOptionFrame panelOption() const;
  QMargins textInsets();
  void placeText();
  void onTextChanged();

  std::optional<QMargins> textInsets_;  // measured once per style
  // The last change of the document: where it starts and how many characters it put there.
  int editStart_ = 0;
  int editAdded_ = 0;
};

}  // namespace zl
