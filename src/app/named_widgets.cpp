// SPDX-FileCopyrightText: 2026 The Zentrolab developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/named_widgets.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSignalBlocker>
#include <stdexcept>

#include "app/screen_reader.h"
#include "app/to_qstring.h"
#include "app/value_input.h"

namespace zl {

void NamedWidgets::index(QWidget* root) {
  byName_.clear();
  if (!root->objectName().isEmpty()) byName_.insert(root->objectName(), root);
  for (QWidget* w : root->findChildren<QWidget*>()) {
    if (!w->objectName().isEmpty() && !byName_.contains(w->objectName()))
      byName_.insert(w->objectName(), w);
  }
}

QWidget* NamedWidgets::find(std::string_view name) const { return byName_.value(ToQString(name)); }

QWidget* NamedWidgets::require(std::string_view name) const {
  QWidget* w = find(name);
  // A name the logic uses but the window lacks is a programming error.
  if (!w) throw std::logic_error("no control named " + std::string(name));
  return w;
}

std::string NamedWidgets::Text(std::string_view name) const {
  QWidget* w = require(name);
  QString text;
  if (auto* edit = qobject_cast<QLineEdit*>(w))
    text = edit->text();
  else if (auto* memo = qobject_cast<QPlainTextEdit*>(w))
    text = memo->toPlainText();
  else if (auto* combo = qobject_cast<QComboBox*>(w))
    text = combo->currentText();
  else if (auto* label = qobject_cast<QLabel*>(w))
    text = label->text();
  else if (auto* button = qobject_cast<QAbstractButton*>(w))
    text = button->text();
  return text.toStdString();
}

void NamedWidgets::SetText(std::string_view name, const std::string& text) {
  QWidget* w = require(name);
  const QString value = QString::fromStdString(text);
  if (auto* input = qobject_cast<ValueInput*>(w)) {
    input->setProgramText(value);
    return;
  }
  const QSignalBlocker blocker(w);
  if (auto* edit = qobject_cast<QLineEdit*>(w))
    edit->setText(value);
  else if (auto* combo = qobject_cast<QComboBox*>(w))
    combo->setCurrentText(value);
  else if (auto* label = qobject_cast<QLabel*>(w)) {
    label->setText(value);
    label->adjustSize();  // unit labels grow from "нФ" to "мкФ"
    LabelTextChanged(*label);
  } else if (auto* button = qobject_cast<QAbstractButton*>(w))
    button->setText(value);
}

bool NamedWidgets::Checked(std::string_view name) const {
  auto* button = qobject_cast<QAbstractButton*>(require(name));
  return button && button->isChecked();
}

void NamedWidgets::SetChecked(std::string_view name, bool checked) {
  auto* button = qobject_cast<QAbstractButton*>(require(name));
  if (!button) return;
  const QSignalBlocker blocker(button);
  button->setChecked(checked);
}

bool NamedWidgets::HasFocus(std::string_view name) const { return require(name)->hasFocus(); }

void NamedWidgets::SetEnabled(std::string_view name, bool enabled) {
  require(name)->setEnabled(enabled);
}

}  // namespace zl
