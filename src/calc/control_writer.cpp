// SPDX-FileCopyrightText: 2026 The Zentrolab developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "calc/control_writer.h"

#include <utility>

#include "calc/page_grid.h"
#include "calc/program_wide.h"

namespace zl {

Control& ControlWriter::Add(ControlKind kind, std::string_view name, std::string_view text,
                            Place place) const {
  return controls_.emplace_back(Control{.kind = kind,
                                        .name = std::string(name),
                                        .text = std::string(text),
                                        .place = place,
                                        .parent = parent_});
}

void ControlWriter::Group(std::string_view name, std::string_view caption, Place place,
                          std::string_view hint) const {
  Add(ControlKind::kGroup, name, caption, place).hint = hint;
}

void ControlWriter::Label(std::string_view name, std::string_view text, int x, int y, int room,
                          std::string_view buddy, std::string_view hint) const {
  Control& label = Add(ControlKind::kLabel, name, text, {x, y, room, 0});
  label.buddy = buddy;
  label.hint = hint;
}

void ControlWriter::UnitLabel(std::string_view name, std::string_view text, int x, int y,
                              std::string_view field) const {
  Add(ControlKind::kLabel, name, text, {x, y, 0, 0}).unitOf = field;
}

Control& ControlWriter::Field(std::string_view name, Place place, int typingLimit,
                              bool enabled) const {
  Control& field = Add(ControlKind::kField, name, kInitialFieldText, place);
  field.hint = kValueFieldHint;
  field.typingLimit = typingLimit;
  field.enabled = enabled;
  return field;
}

Control& ControlWriter::HoursField(std::string_view name, Place place, int typingLimit) const {
  Control& field = Add(ControlKind::kHoursField, name, kInitialFieldText, place);
  field.hint = kValueFieldHint;
  field.typingLimit = typingLimit;
  return field;
}

void ControlWriter::CheckBox(std::string_view name, std::string_view caption, Place place,
                             bool checked, std::string_view hint) const {
  Control& box = Add(ControlKind::kCheckBox, name, caption, place);
  box.checked = checked;
  box.hint = hint;
}

void ControlWriter::Radio(std::string_view name, std::string_view caption, Place place,
                          bool checked) const {
  Add(ControlKind::kRadio, name, caption, place).checked = checked;
}

void ControlWriter::Button(std::string_view name, std::string_view caption, Place place,
                           std::string_view hint, bool visible) const {
  Control& button = Add(ControlKind::kButton, name, caption, place);
  button.hint = hint;
  button.visible = visible;
}

void ControlWriter::MaintenanceColumn(const MaintenanceButtons& buttons, int x, int top) const {
  const std::pair<std::string_view, std::string_view> column[] = {
      {buttons.compute, kComputeCaption},
      {buttons.firstClear, buttons.firstClearCaption},
      {buttons.secondClear, buttons.secondClearCaption},
      {buttons.zeroFill, kZeroFillCaption},
      {buttons.correct, kCorrectCaption},
  };
  for (const auto& [name, caption] : column) {
    Button(name, caption, {x, top, kColumnButtonWidth, kColumnButtonHeight});
    top += kColumnButtonStep;
  }
}

void ControlWriter::Selector(std::string_view name, Place place, std::string_view hint) const {
  Add(ControlKind::kSelector, name, kSelectorStartText, place).hint = hint;
}

}  // namespace zl
