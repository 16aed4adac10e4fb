// SPDX-FileCopyrightText: 2026 The Zentrolab developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A single-line value field whose typing limit applies to typing and pasting
// only: text written by the program may be longer and is never cut.
#pragma once

#include <QLineEdit>

namespace zl {

class ValueField : public QLineEdit {
  Q_OBJECT

 public:
  // Starts with `text`, written as the program's, without a text change of its own.
  ValueField(const QString& name, const QString& text, int typingLimit, QWidget* parent);

  int typingLimit() const { return typingLimit_; }
  // Replaces the text without signals and without the typing limit. Unless the
  // field has the focus, the cursor goes to the start so the text's beginning shows.
  void setProgramText(const QString& text);

 signals:
  // The user changed the text: emitted only when it really differs (a key
  // that the typing limit drops changes nothing).
  void userEdited();

 private:
  friend class TypingLimitValidator;
  int typingLimit_;
  int acceptedLength_ = 0;  // length of the text as it stood before the edit
  bool programWrite_ = false;
  QString lastText_;
};

}  // namespace zl
