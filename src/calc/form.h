// SPDX-FileCopyrightText: 2026 The Zentrolab developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The page logic's only view of the window.
//
// `Widgets` is raw access to the controls by object name: the window implements
// it on its Qt widgets (program writes emit no signals), the tests on plain maps.
// `Form` adds the one write rule every page relies on: a text or check state is
// replaced only when it differs, and a real change runs the control's handler at
// once, nested inside the write, as a user's change would.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "calc/click_handler.h"
#include "fields/number.h"

namespace zl {

class Widgets {
 public:
  virtual ~Widgets() = default;
  virtual std::string Text(std::string_view name) const = 0;
  virtual void SetText(std::string_view name, const std::string& text) = 0;
  virtual bool Checked(std::string_view name) const = 0;
  virtual void SetChecked(std::string_view name, bool checked) = 0;
  virtual bool HasFocus(std::string_view name) const = 0;
  // A disabled field takes the button-face colour, an enabled one the window colour.
  virtual void SetEnabled(std::string_view name, bool enabled) = 0;
};

class Form {
 public:
  using Handler = std::function<void()>;

  explicit Form(Widgets& widgets) : widgets_(widgets) {}
  Form(const Form&) = delete;
  Form& operator=(const Form&) = delete;

  // Binds a handler under the name the window gives it: to every change of a
  // field's text, or to the click of the control it is named after (and to every
  // change of that control's check state). A second handler for the same event
  // of a control is a mistake in a page description: std::logic_error.
  void BindChange(std::string_view field, std::string_view name, Handler handler);
  void BindClick(ClickHandler name, Handler handler);

  std::string Text(std::string_view name) const { return widgets_.Text(name); }
  Number Value(std::string_view name) const;  // ParseValue of the text
  bool Checked(std::string_view name) const { return widgets_.Checked(name); }
  // Whether the control holds the keyboard focus: during a user event, nested
  // runs included, only the control that event acted on does (a tool's edit
  // on a page not in front moves no focus, yet reads as a click there);
  // otherwise the control that really holds it.
  bool HasFocus(std::string_view name) const;

  // Replaces the text only when it differs, then runs the change handler (if any).
  void Write(std::string_view name, const std::string& text);
  // Changes the check state only when it differs, then runs the click handler.
  void SetChecked(std::string_view name, bool checked);
  void SetEnabled(std::string_view name, bool enabled) { widgets_.SetEnabled(name, enabled); }

  // User events on the control `name`: it already shows the new text or state.
  void UserChanged(std::string_view name) { RunUserEvent(changeHandlers_, name); }
  void UserClicked(std::string_view name) { RunUserEvent(clickHandlers_, name); }

  bool HasClickHandler(std::string_view name) const;

 private:
  struct Bound {
    std::string name;  // "Button6Click"
    Handler run;
  };
  using HandlerMap = std::map<std::string, Bound, std::less<>>;  // by control
  static void Bind(HandlerMap& handlers, std::string_view control, std::string_view name,
                   Handler handler);
  static void Run(const HandlerMap& handlers, std::string_view control);
  void RunUserEvent(const HandlerMap& handlers, std::string_view control);

  Widgets& widgets_;
  std::optional<std::string> actedOn_;  // the control of the user event running
  HandlerMap changeHandlers_;
  HandlerMap clickHandlers_;
};

}  // namespace zl
