// SPDX-FileCopyrightText: 2026 The Zentrolab developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <algorithm>

#include "calc/control_writer.h"
#include "calc/ohm_page.h"
#include "calc/page_grid.h"
#include "calc/program_wide.h"

namespace zl {
namespace {

constexpr int kTypingLimit = 27;

}  // namespace

ControlList OhmControls(const OhmPage& page) {
  ControlList controls;
  const ControlWriter on(controls);
  for (int q = kU; q <= kP; ++q) {
    const OhmField& f = page.fields[q];
    const bool disabledAtStart = std::ranges::any_of(
        page.modes, [q](const OhmMode& m) { return m.checkedAtStart && m.disabled == q; });
    on.Label(f.label, f.labelText, f.labelX, f.labelY, f.place.x - f.labelX, f.edit);
    on.Field(f.edit, f.place, kTypingLimit, !disabledAtStart);
    on.UnitLabel(f.unitLabel, f.unitText, f.unitX, f.unitY, f.edit);
  }
  const Column& boxes = page.modeBoxes;
  int top = boxes.top;
  for (const OhmMode& mode : page.modes) {
    on.CheckBox(mode.box, mode.caption, {boxes.x, top, mode.width, kBoxHeight},
                mode.checkedAtStart);
    top += boxes.step;
  }
  on.CheckBox(kMaxPrecisionBox, kMaxPrecisionCaption, page.maxPrecisionPlace, false,
              kMaxPrecisionHint);
  on.CheckBox(page.inputLock, kInputLockCaption, page.inputLockPlace);

  on.MaintenanceColumn({.compute = page.computeButton,
                        .firstClear = page.clearExceptResultButton,
                        .firstClearCaption = page.clearExceptResultCaption,
                        .secondClear = page.clearAllButton,
                        .secondClearCaption = page.clearAllCaption,
                        .zeroFill = page.zeroFillButton,
                        .correct = page.correctButton},
                       page.buttonsX, page.buttonsTop);

  on.Group(page.selectorGroup, kDecimalsCaption, page.selectorGroupPlace, page.selectorHint);
  const ControlWriter group = on.Inside(page.selectorGroup);
  group.Label(page.selectorLabel, page.selectorLabelText, page.selectorLabelX, page.selectorLabelY,
              page.selectorPlace.x - page.selectorLabelX, page.selector);
  group.Selector(page.selector, page.selectorPlace, page.selectorHint);
  return controls;
}

}  // namespace zl
