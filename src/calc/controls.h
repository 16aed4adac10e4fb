// SPDX-FileCopyrightText: 2026 The Zentrolab developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A page's controls as data, in tab order: what the window creates, where it
// places it, and the state it starts in. The window builds every page from
// such a list; the tests start their fake controls from the same lists.
#pragma once

#include <string>
#include <vector>

namespace zl {

// Pixels of the 96-dpi layout, relative to the parent control.
struct Place {
  int x = 0;
  int y = 0;
  int w = 0;  // for a label: the room its caption may take (0: not measured)
  int h = 0;
};

enum class ControlKind {
  kGroup,       // a group box; later controls name it as their parent
  kLabel,       // autosized text
  kField,       // one-line value field
  kHoursField,  // the multi-line field used as a right-justified one-line field
  kCheckBox,
  kRadio,     // auto-exclusive within its parent group box
  kButton,    // a push button; hidden ones take no tab stop
  kSelector,  // editable drop-down "0" to "6", one typed character
};

struct Control {
  ControlKind kind;
  std::string name;  // object name; empty for labels nothing reads or writes
  std::string text;  // caption, or the start text of a field or selector
  std::string hint = {};
  Place place;
  std::string parent;  // a group box listed earlier; empty: the page itself
  bool checked = false;
  bool enabled = true;
  bool visible = true;
  int typingLimit = 0;      // value fields: the longest text the user may type
  std::string buddy = {};   // caption labels: the field they name
  std::string unitOf = {};  // unit labels: the field whose unit they give
  // What a screen reader calls a field that its caption label alone does not name.
  std::string spokenName = {};
};

using ControlList = std::vector<Control>;

}  // namespace zl
