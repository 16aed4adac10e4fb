// SPDX-FileCopyrightText: 2026 The Zentrolab developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Controls as plain maps, for driving the page logic without a window. Like the
// window, the fake knows only the controls it was given, and any other name is
// a mistake it reports at once.
#pragma once

#include <initializer_list>
#include <map>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "calc/controls.h"
#include "calc/form.h"

namespace zl::testing {

class FakeWidgets : public Widgets {
 public:
  // Controls of these names, each with an empty text.
  FakeWidgets(std::initializer_list<std::string_view> names = {}) {
    for (std::string_view name : names) texts[std::string(name)];
  }

  std::string Text(std::string_view name) const override {
    return texts.find(Require(name))->second;
  }
  void SetText(std::string_view name, const std::string& text) override {
    texts[Require(name)] = text;
    writes.push_back(std::string(name) + "=" + text);
  }
  bool Checked(std::string_view name) const override { return checked.count(Require(name)) != 0; }
  void SetChecked(std::string_view name, bool on) override {
    if (on)
      checked.insert(Require(name));
    else
      checked.erase(Require(name));
  }
  bool HasFocus(std::string_view name) const override { return focus == Require(name); }
  void SetEnabled(std::string_view name, bool enabled) override {
    if (enabled)
      disabled.erase(Require(name));
    else
      disabled.insert(Require(name));
  }
  bool Enabled(std::string_view name) const { return disabled.count(Require(name)) == 0; }

  // The controls of a page in their start state, as the window creates them.
  void Start(const ControlList& controls) {
    for (const Control& control : controls) {
      if (control.name.empty()) continue;
      texts[control.name] = control.text;
      if (control.checked) checked.insert(control.name);
      if (!control.enabled) disabled.insert(control.name);
    }
  }

  // The name of a control the fake holds; any other name throws, as the window does.
  std::string Require(std::string_view name) const {
    if (!texts.contains(name)) throw std::logic_error("no control named " + std::string(name));
    return std::string(name);
  }

  std::map<std::string, std::string, std::less<>> texts;  // every control has one
  std::set<std::string, std::less<>> checked;
  std::set<std::string, std::less<>> disabled;
  std::string focus;
  std::vector<std::string> writes;  // every raw text write, in order: "Edit13=3.000"
};

}  // namespace zl::testing
