// SPDX-FileCopyrightText: 2026 The Zentrolab developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <string_view>
#include <utility>

#include "calc/combination_pages.h"
#include "calc/control_writer.h"
#include "calc/page_grid.h"
#include "calc/program_wide.h"

namespace zl {
namespace {

constexpr int kElementTypingLimit = 22;
constexpr int kTotalTypingLimit = 27;

// The elements stand in a column of rows on the left; the total, the check
// boxes and the buttons in one column on the right.
constexpr int kTop = 6;
constexpr int kElementStep = 24;
constexpr int kElementWidth = 138;
constexpr int kRightColumn = 222;
constexpr int kTotalWidth = 172;
constexpr int kTotalUnitY = kTop + kLabelDrop;
constexpr int kBoxesTop = 32;
constexpr int kBoxStep = 20;
constexpr int kBoxWidth = 196;
constexpr int kButtonsTop = 135;

}  // namespace

ControlList CombinationControls(const CombinationPage& page) {
  ControlList controls;
  const ControlWriter on(controls);
  const CombinationOffsets& at = page.offsets;
  // Tab order: elements, total, boxes top to bottom, buttons top to bottom.
  for (int i = 0; i < 10; ++i) {
    const int top = kTop + kElementStep * i;
    on.Label(page.elementLabels[i], page.ElementCaption(i + 1), at.elementLabelX, top + kLabelDrop,
             at.elementX - at.elementLabelX, page.elements[i]);
    on.Field(page.elements[i], {at.elementX, top, kElementWidth, kFieldHeight},
             kElementTypingLimit);
    on.UnitLabel(page.elementUnitLabels[i], page.baseUnit, at.elementUnitX, top + kLabelDrop,
                 page.elements[i]);
  }
  on.Label(page.totalLabel, page.TotalCaption(), at.totalLabelX, at.totalLabelY,
           kRightColumn - at.totalLabelX, page.total);
  on.Field(page.total, {kRightColumn, kTop, kTotalWidth, kFieldHeight}, kTotalTypingLimit);
  on.UnitLabel(page.totalUnitLabel, page.baseUnit, at.totalUnitX, kTotalUnitY, page.total);

  // Every page starts on its reciprocal rule.
  const std::pair<std::string_view, std::string_view> boxes[] = {
      {page.additiveBox, page.additiveCaption},
      {page.reciprocalBox, page.reciprocalCaption},
      {page.firstElementBox, page.firstElementCaption},
      {page.unitSwitch, page.unitSwitchCaption},
      {page.inputLock, kInputLockCaption},
  };
  int top = kBoxesTop;
  for (const auto& [box, caption] : boxes) {
    on.CheckBox(box, caption, {kRightColumn, top, kBoxWidth, kBoxHeight},
                box == page.reciprocalBox.Control());
    top += kBoxStep;
  }

  on.MaintenanceColumn({.compute = page.computeButton,
                        .firstClear = page.clearElementsButton,
                        .firstClearCaption = page.clearElementsCaption,
                        .secondClear = page.clearRestButton,
                        .secondClearCaption = page.clearRestCaption,
                        .zeroFill = page.zeroFillButton,
                        .correct = page.correctButton},
                       kRightColumn, kButtonsTop);
  return controls;
}

}  // namespace zl
