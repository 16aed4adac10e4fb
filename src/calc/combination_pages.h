// SPDX-FileCopyrightText: 2026 The Zentrolab developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The resistor, capacitor and inductor pages: one description each, read by
// the one page logic, the unit switch, the maintenance commands and the window.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "calc/click_handler.h"
#include "calc/controls.h"

namespace zl {

// Where the pages differ by a pixel or two in the 96-dpi layout.
struct CombinationOffsets {
  int elementX;       // left of the element fields
  int elementLabelX;  // left of their name labels
  int elementUnitX;   // left of their unit labels
  int totalLabelX;
  int totalLabelY;
  int totalUnitX;
};

// Of the maintenance buttons that change fields, the one whose focus lets the
// compute handler run; the focus of the other three stops it.
enum class Unguarded { kZeroFill, kCorrect };

struct CombinationPage {
  std::string_view sheet;
  std::string_view tabCaption;
  std::string_view symbol;  // "R", "C", "L": labels R1..R10 and Rобщ

  std::array<std::string_view, 10> elements;  // value fields, element 1 first
  std::string_view total;
  std::array<std::string_view, 10> elementLabels;
  std::string_view totalLabel;
  std::array<std::string_view, 10> elementUnitLabels;
  std::string_view totalUnitLabel;

  ClickHandler additiveBox;  // checked: additive rule
  std::string_view additiveCaption;
  ClickHandler reciprocalBox;
  std::string_view reciprocalCaption;
  std::string_view firstElementBox;
  std::string_view firstElementCaption;
  ClickHandler unitSwitch;
  std::string_view unitSwitchCaption;
  std::string_view inputLock;

  ClickHandler computeButton;        // also the change handler of every field
  ClickHandler clearElementsButton;  // empties elements 1 to 10
  std::string_view clearElementsCaption;
  ClickHandler clearRestButton;  // empties element 2 to the total
  std::string_view clearRestCaption;
  ClickHandler zeroFillButton;
  ClickHandler correctButton;
  Unguarded unguarded;
  std::string_view selector;  // precision selector of its results

  std::string_view baseUnit;  // unit while the switch is unchecked
  std::string_view altUnit;   // unit while it is checked
  bool checkingDivides;       // checking divides by 1000 (else multiplies)
  bool totalUnitLabelFirst;   // the switch relabels the total's unit label first
  CombinationOffsets offsets;

  std::string ElementCaption(int index) const;                // 1-based: "R1"
  std::string TotalCaption() const;                           // "Rобщ"
  std::array<std::string_view, 11> AllFields() const;         // elements 1 to 10, then the total
  std::array<std::string_view, 10> FieldsAfterFirst() const;  // element 2 to the total
  std::array<std::string_view, 3> GuardButtons() const;       // their focus stops the compute
};

extern const CombinationPage kResistorPage;
extern const CombinationPage kCapacitorPage;
extern const CombinationPage kInductorPage;
extern const std::array<const CombinationPage*, 3> kCombinationPages;

// The page's controls in tab order, in their start state.
ControlList CombinationControls(const CombinationPage& page);

}  // namespace zl
