// SPDX-FileCopyrightText: 2026 The Zentrolab developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A control whose click runs one of the page's handlers, written as that
// handler's name. The window names every handler after its control and its
// event, so "Button24Click" is what a click on the button Button24 runs; the
// name stands for the control wherever a control's name is expected.
#pragma once

#include <string_view>

namespace zl {

class ClickHandler {
 public:
  // A name that is not a control's name followed by "Click" does not compile.
  consteval ClickHandler(const char* name) : name_(name), control_(ControlOf(name)) {}

  constexpr std::string_view Name() const { return name_; }        // "Button24Click"
  constexpr std::string_view Control() const { return control_; }  // "Button24"
  constexpr operator std::string_view() const { return control_; }
  constexpr bool operator==(const ClickHandler&) const = default;

 private:
  static consteval std::string_view ControlOf(std::string_view name) {
    constexpr std::string_view kEvent = "Click";
    if (!name.ends_with(kEvent) || name.size() == kEvent.size())
      throw "a click handler is named by its control and Click";
    return name.substr(0, name.size() - kEvent.size());
  }

  std::string_view name_;
  std::string_view control_;
};

}  // namespace zl
