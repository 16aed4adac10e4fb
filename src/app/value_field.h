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

  int typingLimit() const override { return typingLimit_; }
  void setProgramText(const QString& text) override;
  void connectUserEdits(QObject* context, std::function<void()> handler) override;

 signals:
  // The user changed the text: emitted only when it really differs.
  void userEdited();

 protected:
  void keyPressEvent(QKeyEvent* event) override;

 private:
  friend class TypingLimitValidator;
  int typingLimit_;
  int acceptedLength_ = 0;  // length of the text as it stood before the edit
  bool programWrite_ = false;
  QString lastText_;
};

}  // namespace zl
