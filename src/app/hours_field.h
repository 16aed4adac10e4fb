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

  int typingLimit() const override { return typingLimit_; }
  // A text equal to the present one is not set again.
  void setProgramText(const QString& text) override;
  void connectUserEdits(QObject* context, std::function<void()> handler) override;

 signals:
  // The user changed the text: emitted only when it really differs.
  void userEdited();

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  bool event(QEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  QStyleOptionFrame panelOption() const;
  QMargins textInsets();
  void placeText();
  void onTextChanged();

  int typingLimit_;
  QString lastText_;
  std::optional<QMargins> textInsets_;  // measured once per style
  int editEnd_ = 0;                     // where the last change of the text ended
};

}  // namespace zl
