// SPDX-FileCopyrightText: 2026 The Zentrolab developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "calc/combination_pages.h"
#include "calc/control_writer.h"
#include "calc/program_wide.h"

namespace zl {
namespace {

constexpr int kElementTypingLimit = 22;
constexpr int kTotalTypingLimit = 27;
constexpr int kBoxWidth = 196;

}  // namespace

ControlList CombinationControls(const CombinationPage& page) {
  ControlList controls;
  const ControlWriter on(controls);
  const CombinationOffsets& at = page.offsets;
  // Tab order: elements, total, boxes top to bottom, buttons top to bottom.
  for (int i = 0; i < 10; ++i) {
    const int top = 6 + 24 * i;
    on.Label(page.elementLabels[i], page.ElementCaption(i + 1), at.elementLabelX, top + 4,
             at.elementX - at.elementLabelX, page.elements[i]);
    on.Field(page.elements[i], {at.elementX, top, 138, 21}, kElementTypingLimit);
    on.UnitLabel(page.elementUnitLabels[i], page.baseUnit, at.elementUnitX, top + 4,
                 page.elements[i]);
  }
  on.Label(page.totalLabel, page.TotalCaption(), at.totalLabelX, at.totalLabelY,
           222 - at.totalLabelX, page.total);
  on.Field(page.total, {222, 6, 172, 21}, kTotalTypingLimit);
  on.UnitLabel(page.totalUnitLabel, page.baseUnit, at.totalUnitX, 10, page.total);

  // Every page starts on its reciprocal rule.
  on.CheckBox(page.additiveBox, page.additiveCaption, {222, 32, kBoxWidth, 17});
  on.CheckBox(page.reciprocalBox, page.reciprocalCaption, {222, 52, kBoxWidth, 17}, true);
  on.CheckBox(page.firstElementBox, page.firstElementCaption, {222, 72, kBoxWidth, 17});
  on.CheckBox(page.unitSwitch, page.unitSwitchCaption, {222, 92, kBoxWidth, 17});
  on.CheckBox(page.inputLock, kInputLockCaption, {222, 112, kBoxWidth, 17});

  on.MaintenanceColumn({.compute = page.computeButton,
                        .firstClear = page.clearElementsButton,
                        .firstClearCaption = page.clearElementsCaption,
                        .secondClear = page.clearRestButton,
                        .secondClearCaption = page.clearRestCaption,
                        .zeroFill = page.zeroFillButton,
                        .correct = page.correctButton},
                       222, 135);
  return controls;
}

}  // namespace zl
