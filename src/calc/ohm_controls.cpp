// SPDX-FileCopyrightText: 2026 The Zentrolab developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "calc/control_writer.h"
#include "calc/ohm_page.h"
#include "calc/program_wide.h"

namespace zl {
namespace {

constexpr int kTypingLimit = 27;

}  // namespace

ControlList OhmControls(const OhmPage& page) {
  ControlList controls;
  const ControlWriter on(controls);
  const OhmMode& start = page.Mode(page.startMode);
  for (int q = kU; q <= kP; ++q) {
    const OhmField& f = page.fields[q];
    on.Label(f.label, f.labelText, f.labelX, f.labelY, f.place.x - f.labelX, f.edit);
    on.Field(f.edit, f.place, kTypingLimit, q != start.disabled);
    on.UnitLabel(f.unitLabel, f.unitText, f.unitX, f.unitY, f.edit);
  }
  int top = 58;
  for (const OhmMode& mode : page.modes) {
    on.CheckBox(mode.box, mode.caption, {16, top, mode.width, 17},
                mode.box.Control() == page.startMode);
    top += 19;
  }
  on.CheckBox(kMaxPrecisionBox, kMaxPrecisionCaption, {16, 210, 199, 17}, false, kMaxPrecisionHint);
  on.CheckBox(page.inputLock, kInputLockCaption, {16, 229, 196, 17});

  on.MaintenanceColumn({.compute = page.computeButton,
                        .firstClear = page.clearExceptResultButton,
                        .firstClearCaption = page.clearExceptResultCaption,
                        .secondClear = page.clearAllButton,
                        .secondClearCaption = page.clearAllCaption,
                        .zeroFill = page.zeroFillButton,
                        .correct = page.correctButton},
                       223, 62);

  on.Group(page.selectorGroup, kDecimalsCaption, {248, 173, 120, 41}, page.selectorHint);
  const ControlWriter group = on.Inside(page.selectorGroup);
  group.Label(page.selectorLabel, page.selectorLabelText, 20, 18, 49, page.selector);
  group.Selector(page.selector, {69, 14, 30, 21}, page.selectorHint);
  return controls;
}

}  // namespace zl
