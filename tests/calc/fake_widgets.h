// SPDX-FileCopyrightText: 2026 The Zentrolab developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Controls as plain maps, for driving the page logic without a window.
#pragma once

#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "calc/controls.h"
#include "calc/form.h"

namespace zl::testing {

class FakeWidgets : public Widgets {
 public:
  std::string Text(std::string_view name) const override {
    auto it = texts.find(name);
    return it == texts.end() ? std::string() : it->second;
  }
  void SetText(std::string_view name, const std::string& text) override {
    texts[std::string(name)] = text;
    writes.push_back(std::string(name) + "=" + text);
  }
  bool Checked(std::string_view name) const override { return checked.count(name) != 0; }
  void SetChecked(std::string_view name, bool on) override {
    if (on)
      checked.insert(std::string(name));
    else
      checked.erase(std::string(name));
  }
  bool HasFocus(std::string_view name) const override { return focus == name; }
  void SetEnabled(std::string_view name, bool enabled) override {
    if (enabled)
      disabled.erase(std::string(name));
    else
      disabled.insert(std::string(name));
  }
  bool Enabled(std::string_view name) const { return disabled.count(name) == 0; }

  // The controls of a page in their start state, as the window creates them.
  void Start(const ControlList& controls) {
    for (const Control& control : controls) {
      if (control.name.empty()) continue;
      texts[control.name] = control.text;
      if (control.checked) checked.insert(control.name);
      if (!control.enabled) disabled.insert(control.name);
    }
  }

  std::map<std::string, std::string, std::less<>> texts;
  std::set<std::string, std::less<>> checked;
  std::set<std::string, std::less<>> disabled;
  std::string focus;
  std::vector<std::string> writes;  // every raw text write, in order: "Edit13=3.000"
};

}  // namespace zl::testing
