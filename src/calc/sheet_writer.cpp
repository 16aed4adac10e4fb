#include "calc/sheet_writer.h"

#include "calc/program_wide.h"

namespace zl {

Control& SheetWriter::Add(ControlKind kind, std::string_view name, std::string_view text,
                          Place place) const {
  return sheet_.emplace_back(Control{.kind = kind,
                                     .name = std::string(name),
                                     .text = std::string(text),
                                     .place = place,
                                     .parent = parent_});
}

void SheetWriter::Group(std::string_view name, std::string_view caption, Place place,
                        std::string_view hint) const {
  Add(ControlKind::kGroup, name, caption, place).hint = hint;
}

void SheetWriter::Label(std::string_view name, std::string_view text, int x, int y, int room,
                        std::string_view buddy, std::string_view hint) const {
  Control& label = Add(ControlKind::kLabel, name, text, {x, y, room, 0});
  label.buddy = buddy;
  label.hint = hint;
}

void SheetWriter::Field(std::string_view name, Place place, int typingLimit, bool enabled) const {
  Control& field = Add(ControlKind::kField, name, kInitialFieldText, place);
  field.hint = kValueFieldHint;
  field.typingLimit = typingLimit;
  field.enabled = enabled;
}

void SheetWriter::HoursField(std::string_view name, Place place, int typingLimit) const {
  Control& field = Add(ControlKind::kHoursField, name, kInitialFieldText, place);
  field.hint = kValueFieldHint;
  field.typingLimit = typingLimit;
}

void SheetWriter::CheckBox(std::string_view name, std::string_view caption, Place place,
                           bool checked, std::string_view hint) const {
  Control& box = Add(ControlKind::kCheckBox, name, caption, place);
  box.checked = checked;
  box.hint = hint;
}

void SheetWriter::Radio(std::string_view name, std::string_view caption, Place place,
                        bool checked) const {
  Add(ControlKind::kRadio, name, caption, place).checked = checked;
}

void SheetWriter::Button(std::string_view name, std::string_view caption, Place place,
                         std::string_view hint, bool visible) const {
  Control& button = Add(ControlKind::kButton, name, caption, place);
  button.hint = hint;
  button.visible = visible;
}

void SheetWriter::ButtonColumn(
    std::initializer_list<std::pair<std::string_view, std::string_view>> buttons, int x,
    int top) const {
  for (const auto& [name, caption] : buttons) {
    Button(name, caption, {x, top, 171, 22});
    top += 21;
  }
}

void SheetWriter::Selector(std::string_view name, Place place, std::string_view hint) const {
  Add(ControlKind::kSelector, name, kSelectorStartText, place).hint = hint;
}

}  // namespace zl
