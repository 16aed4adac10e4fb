// SPDX-FileCopyrightText: 2026 The Zentrolab developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "calc/form.h"

#include "fields/format.h"

namespace zl {

void Form::BindChange(std::string_view name, Handler handler) {
  changeHandlers_[std::string(name)] = std::move(handler);
}

void Form::BindClick(std::string_view name, Handler handler) {
  clickHandlers_[std::string(name)] = std::move(handler);
}

long double Form::Value(std::string_view name) const { return ParseValue(widgets_.Text(name)); }

void Form::Write(std::string_view name, const std::string& text) {
  if (widgets_.Text(name) == text) return;
  widgets_.SetText(name, text);
  Run(changeHandlers_, name);
}

void Form::SetChecked(std::string_view name, bool checked) {
  if (widgets_.Checked(name) == checked) return;
  widgets_.SetChecked(name, checked);
  Run(clickHandlers_, name);
}

bool Form::HasClickHandler(std::string_view name) const {
  return clickHandlers_.find(name) != clickHandlers_.end();
}

void Form::Run(const HandlerMap& handlers, std::string_view name) {
  auto it = handlers.find(name);
  if (it != handlers.end()) it->second();
}

}  // namespace zl
