// SPDX-FileCopyrightText: 2026 The Zentrolab developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The coil page and the page of useful calculations: three independent
// calculation groups each, described as data for the one group engine.
#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "calc/click_handler.h"
#include "calc/controls.h"
#include "calc/group_quantities.h"
#include "fields/format.h"
#include "fields/number.h"

namespace zl {

// 2π rounded to the nearest extended value: exponent 4001h, mantissa C90FDAA22168C235h.
inline constexpr Number kTwoPi = 0xC.90FDAA22168C235p-1L;

// A group's numbers, indexed by its quantities.
using GroupValues = std::array<Number, 4>;

// The minutes and seconds of the run time hold no quantity of their own.
inline constexpr int kPartOfRunTime = -1;

// A value field with the caption label on its left and the unit label on its right.
struct GroupField {
  std::string_view name;
  int quantity = kPartOfRunTime;  // of the group's enumeration (group_quantities.h)
  Place place;
  int typingLimit;
  std::string_view caption;  // empty: no caption label
  std::string_view captionHint;
  int captionX;
  std::string_view unit;  // empty: no unit label
  // The battery's run time is entered and shown in three fields: this one, a
  // multi-line control, holds the whole hours, the next two the minutes and seconds.
  bool runTimeHours = false;
  // What a screen reader calls the field where its caption does not say it
  // all: the run time's three fields share one caption.
  std::string_view spokenName = {};
};

// What a group computes with: a value field, or the run time.
struct Quantity {
  int index;               // into GroupValues
  std::string_view field;  // for the run time: the hours field
  std::string_view minutes = {};
  std::string_view seconds = {};

  bool IsRunTime() const { return !minutes.empty(); }
};

// The fields in tab order, the run time's three fields as one quantity.
std::vector<Quantity> QuantitiesOf(const std::vector<GroupField>& fields);
// What "CLR" resets to "0.", in order: the one-line fields in tab order, then
// the multi-line hours field, whose whole text is replaced last.
std::vector<std::string_view> ClearOrder(const std::vector<GroupField>& fields);

// A radio button and the direction of the group it chooses.
struct GroupRadio {
  std::string_view name;
  std::string_view caption;
  Place place;
  bool checkedAtStart = false;
  int result;                 // the quantity computed
  std::vector<int> positive;  // quantities that must be > 0 to compute
  Number (*formula)(const GroupValues&);
  const Ladder* ladder = nullptr;  // none for the run time, which is split instead
};

// Where a precision selector stands, with its label on its left.
struct SelectorPlace {
  std::string_view label;
  std::string_view labelHint = {};
  int labelX;
  Place place;
};

struct CalcGroup {
  std::string_view box;
  std::string_view caption;
  Place place;
  std::vector<GroupField> fields;  // in tab order
  std::vector<GroupRadio> radios;  // in tab order
  ClickHandler clearButton;        // "CLR": its focus stops the calculation
  std::string_view clearHint;
  Place clearPlace;
  ClickHandler computeButton;  // never shown; also the change handler of every field
  std::string_view selector;
  SelectorPlace selectorPlace;  // in the page's row of selectors

  // The directions by what they compute, in the order their radio buttons are
  // tested: the first one checked computes, `byDefault` when none is.
  std::vector<int> tested;
  int byDefault;

  // Derived from the fields once, never written in a description.
  std::vector<Quantity> quantities = QuantitiesOf(fields);
  std::vector<std::string_view> cleared = ClearOrder(fields);

  // Lookups in a checked description (pages/name_check.h), where each is there.
  const GroupRadio& Direction(int result) const;  // the radio button that computes it
  const Quantity& QuantityAt(int index) const;
  const GroupField& Field(std::string_view name) const;
};

struct GroupPage {
  std::string_view sheet;
  std::string_view tabCaption;
  std::array<CalcGroup, 3> groups;  // top to bottom
  // The groups' selectors stand in one row at the bottom, optionally over a
  // frame that holds their labels (then their places are relative to the frame).
  std::string_view selectorFrame = {};  // empty: none
  Place framePlace = {};
};

extern const GroupPage kCoilPage;
extern const GroupPage kUsefulPage;

// The page's controls in tab order, in their start state.
ControlList GroupControls(const GroupPage& page);

}  // namespace zl
