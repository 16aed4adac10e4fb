// SPDX-FileCopyrightText: 2026 The Zentrolab developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "calc/control_writer.h"
#include "calc/group_pages.h"
#include "calc/page_grid.h"
#include "calc/program_wide.h"

namespace zl {
namespace {

void WriteGroup(const ControlWriter& page, const CalcGroup& group) {
  page.Group(group.box, group.caption, group.place);
  const ControlWriter in = page.Inside(group.box);
  for (const GroupField& f : group.fields) {
    const int labelY = f.place.y + kLabelDrop;
    if (!f.caption.empty()) {
      in.Label({}, f.caption, f.captionX, labelY, f.place.x - f.captionX, f.name, f.captionHint);
    }
    Control& field = f.runTimeHours ? in.HoursField(f.name, f.place, f.typingLimit)
                                    : in.Field(f.name, f.place, f.typingLimit);
    field.spokenName = f.spokenName;
    if (!f.unit.empty()) in.UnitLabel({}, f.unit, f.place.x + f.place.w + kUnitGap, labelY, f.name);
  }
  for (const GroupRadio& radio : group.radios) {
    in.Radio(radio.name, radio.caption, radio.place, radio.checkedAtStart);
  }
  in.Button(group.clearButton, "CLR", group.clearPlace, group.clearHint);
  in.Button(group.computeButton, kComputeCaption, {0, 0, 75, 25}, {}, false);
}

void WriteSelector(const ControlWriter& row, const CalcGroup& group) {
  const SelectorPlace& at = group.selectorPlace;
  row.Label({}, at.label, at.labelX, at.place.y + kLabelDrop, at.place.x - at.labelX,
            group.selector, at.labelHint);
  row.Selector(group.selector, at.place, kSelectorHint);
}

}  // namespace

ControlList GroupControls(const GroupPage& page) {
  ControlList controls;
  const ControlWriter on(controls);
  for (const CalcGroup& group : page.groups) WriteGroup(on, group);

  if (!page.selectorFrame.empty()) {
    on.Group(page.selectorFrame, kDecimalsCaption, page.framePlace, kSelectorHint);
  }
  const ControlWriter selectors = on.Inside(page.selectorFrame);  // the page when there is no frame
  for (const CalcGroup& group : page.groups) WriteSelector(selectors, group);
  return controls;
}

}  // namespace zl
