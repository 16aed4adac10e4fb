// SPDX-FileCopyrightText: 2026 The Zentrolab developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "calc/form.h"

#include <stdexcept>
#include <utility>

#include "fields/format.h"
#include "fields/number.h"
#include "fields/x87_precision.h"

namespace zl {

void Form::Bind(HandlerMap& handlers, std::string_view control, std::string_view name,
                Handler handler) {
  const auto [bound, added] =
      handlers.try_emplace(std::string(control), Bound{std::string(name), std::move(handler)});
  if (!added) {
    throw std::logic_error(std::string(control) + " runs " + bound->second.name +
                           " already, not also " + std::string(name));
  }
}

void Form::BindChange(std::string_view field, std::string_view name, Handler handler) {
  Bind(changeHandlers_, field, name, std::move(handler));
}

void Form::BindClick(ClickHandler name, Handler handler) {
  Bind(clickHandlers_, name.Control(), name.Name(), std::move(handler));
}

Number Form::Value(std::string_view name) const { return ParseValue(widgets_.Text(name)); }

bool Form::HasFocus(std::string_view name) const {
  const bool focused = widgets_.HasFocus(name);  // asked in any case: it checks the name
  return actedOn_ ? *actedOn_ == name : focused;
}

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

void Form::RunUserEvent(const HandlerMap& handlers, std::string_view control) {
  // Given back however the handler ends: an error unwinds through here.
  std::optional<std::string> outer = std::exchange(actedOn_, std::string(control));
  struct Restore {
    std::optional<std::string>& actedOn;
    std::optional<std::string> outer;
    ~Restore() { actedOn = std::move(outer); }
  } restore{actedOn_, std::move(outer)};
  Run(handlers, control);
}

void Form::Run(const HandlerMap& handlers, std::string_view control) {
  auto it = handlers.find(control);
  if (it == handlers.end()) return;
  // Every computation starts here, on whichever thread the window runs it.
  EnsureX87Precision64();
  it->second.run();
}

}  // namespace zl
