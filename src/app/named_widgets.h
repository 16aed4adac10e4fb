// SPDX-FileCopyrightText: 2026 The Zentrolab developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The form interface on real Qt widgets, found by object name. Program writes
// block the widgets' signals: handlers run through zl::Form, never through Qt.
#pragma once

#include <QHash>
#include <QString>
#include <QWidget>

#include "calc/form.h"

namespace zl {

class NamedWidgets : public Widgets {
 public:
  // Indexes every named descendant of `root`; call once the controls exist.
  void index(QWidget* root);
  QWidget* find(std::string_view name) const;

  std::string Text(std::string_view name) const override;
  void SetText(std::string_view name, const std::string& text) override;
  bool Checked(std::string_view name) const override;
  void SetChecked(std::string_view name, bool checked) override;
  bool HasFocus(std::string_view name) const override;
  void SetEnabled(std::string_view name, bool enabled) override;

 private:
  QWidget* require(std::string_view name) const;
  QHash<QString, QWidget*> byName_;
};

}  // namespace zl
