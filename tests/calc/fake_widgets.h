// SPDX-FileCopyrightText: 2026 The Zentrolab developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Controls as plain maps, for driving the page logic without a window. Like the
// window, the fake knows only the controls it was given, each of the kind its
// page describes, and any other name is a mistake it reports at once; its
// state changes only through the checked calls below.
#pragma once

#include <initializer_list>
#include <map>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "calc/controls.h"
#include "calc/form.h"

namespace zl::testing {

class FakeWidgets : public Widgets {
 public:
  // Value fields of these names, each with an empty text.
  FakeWidgets(std::initializer_list<std::string_view> names = {}) {
    for (std::string_view name : names) controls_[std::string(name)];
  }

  // The controls of a page in their start state, as the window creates them.
  void Start(const ControlList& controls) {
    for (const Control& c : controls) {
      if (!c.name.empty()) controls_[c.name] = {c.kind, c.text, c.checked, c.enabled};
    }
  }

  std::string Text(std::string_view name) const override { return At(name).text; }
  // A write of the program's, logged.
  void SetText(std::string_view name, const std::string& text) override {
    At(name).text = text;
    writes_.push_back(std::string(name) + "=" + text);
  }
  // A text the user leaves in the control, not logged.
  void Show(std::string_view name, std::string_view text) { At(name).text = text; }
  bool Checked(std::string_view name) const override { return At(name).checked; }
  void SetChecked(std::string_view name, bool on) override { At(name).checked = on; }
  // These check boxes and radio buttons checked, every other one unchecked.
  void CheckOnly(std::initializer_list<std::string_view> names) {
    for (std::string_view name : names) At(name);
    for (auto& [name, control] : controls_) control.checked = false;
    for (std::string_view name : names) At(name).checked = true;
  }
  bool HasFocus(std::string_view name) const override { return focus_ == Find(name)->first; }
  void SetFocus(std::string_view name) { focus_ = Find(name)->first; }
  void SetEnabled(std::string_view name, bool enabled) override { At(name).enabled = enabled; }
  bool Enabled(std::string_view name) const { return At(name).enabled; }
  // The names of the disabled controls.
  std::set<std::string, std::less<>> Disabled() const {
    std::set<std::string, std::less<>> names;
    for (const auto& [name, control] : controls_) {
      if (!control.enabled) names.insert(name);
    }
    return names;
  }
  ControlKind Kind(std::string_view name) const { return At(name).kind; }

  // The raw text writes made since the last call, in order: "Edit13=3.000".
  std::vector<std::string> TakeWrites() { return std::exchange(writes_, {}); }

 private:
  struct State {
    ControlKind kind = ControlKind::kField;
    std::string text;
    bool checked = false;
    bool enabled = true;
  };
  using Controls = std::map<std::string, State, std::less<>>;

  // The control of that name; any other name throws, as the window does.
  Controls::const_iterator Find(std::string_view name) const {
    const auto it = controls_.find(name);
    if (it == controls_.end()) throw std::logic_error("no control named " + std::string(name));
    return it;
  }
  const State& At(std::string_view name) const { return Find(name)->second; }
  State& At(std::string_view name) { return controls_.find(Find(name)->first)->second; }

  Controls controls_;
  std::string focus_;
  std::vector<std::string> writes_;
};

}  // namespace zl::testing
