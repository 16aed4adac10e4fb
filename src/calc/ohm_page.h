// SPDX-FileCopyrightText: 2026 The Zentrolab developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The Ohm's law page: its controls and its eight modes, as data.
#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "calc/click_handler.h"
#include "calc/controls.h"
#include "fields/number.h"

namespace zl {

enum OhmQuantity { kU = 0, kI = 1, kR = 2, kP = 3 };

using OhmValues = std::array<Number, 4>;  // indexed by OhmQuantity

struct OhmField {
  std::string_view edit;  // value field
  Place place;
  std::string_view label;  // name label, its caption and position
  std::string_view labelText;
  int labelX, labelY;
  std::string_view unitLabel;  // unit label, its caption and position
  std::string_view unitText;
  int unitX, unitY;
};

struct OhmMode {
  ClickHandler box;          // mode check box
  std::string_view caption;  // its caption (the report heading adds a colon)
  int width;                 // of the box; the boxes stand in a column in this order
  OhmQuantity result;        // field the mode writes
  OhmQuantity disabled;      // the quantity it neither reads nor writes
  Number (*formula)(const OhmValues&);
  std::optional<OhmQuantity> denominator;  // must be > 0 to compute; empty: no condition
  // What "clear all except the result" empties in this mode, in its order.
  std::array<OhmQuantity, 3> clearedExceptResult;
  bool checkedAtStart = false;  // exactly one is
};

// Controls of one kind standing one below the other, each `step` lower.
struct Column {
  int x;
  int top;
  int step;
};

struct OhmPage {
  std::string_view sheet;
  std::string_view tabCaption;
  std::array<OhmField, 4> fields;  // U, I, R, P
  std::array<OhmMode, 8> modes;    // in evaluation order
  ClickHandler computeButton;      // "Вычислить"; also the change handler of every field
  std::string_view inputLock;
  std::string_view selectorGroup;
  std::string_view selectorLabel;
  std::string_view selectorLabelText;
  std::string_view selector;
  std::string_view selectorHint;
  ClickHandler clearExceptResultButton;
  std::string_view clearExceptResultCaption;
  ClickHandler clearAllButton;
  std::string_view clearAllCaption;
  ClickHandler zeroFillButton;
  ClickHandler correctButton;

  // Where the rest stands in the 96-dpi layout (the fields' places are in `fields`).
  Column modeBoxes;  // the mode boxes in the order of `modes`
  Place maxPrecisionPlace;
  Place inputLockPlace;
  int buttonsX;  // the column of "Вычислить" and the maintenance buttons
  int buttonsTop;
  Place selectorGroupPlace;
  int selectorLabelX;  // in the group box, at the selector's text line
  int selectorLabelY;
  Place selectorPlace;  // in the group box

  std::array<std::string_view, 4> Edits() const;  // U, I, R, P
  // The maintenance buttons whose focus stops the compute handler: all but "zero fill".
  std::array<std::string_view, 3> GuardButtons() const;
};

extern const OhmPage kOhmPage;

// The page's controls in tab order, in their start state.
ControlList OhmControls(const OhmPage& page);

}  // namespace zl
