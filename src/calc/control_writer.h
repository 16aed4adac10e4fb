// SPDX-FileCopyrightText: 2026 The Zentrolab developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Appends controls to a page's list in tab order, with the conventions every page
// shares: value fields start at "0." with the common hint, selectors at "3".
#pragma once

#include <string>
#include <string_view>

#include "calc/controls.h"

namespace zl {

// The buttons of a large page, top to bottom: "Вычислить", the page's two
// clearing commands, "Заполнить всё нулями" and "Исправить отрицательные числа".
struct MaintenanceButtons {
  std::string_view compute;
  std::string_view firstClear;
  std::string_view firstClearCaption;
  std::string_view secondClear;
  std::string_view secondClearCaption;
  std::string_view zeroFill;
  std::string_view correct;
};

class ControlWriter {
 public:
  explicit ControlWriter(ControlList& controls, std::string_view parent = {})
      : controls_(controls), parent_(parent) {}

  // The same conventions for the controls of a group box (listed after it).
  ControlWriter Inside(std::string_view group) const { return ControlWriter(controls_, group); }

  void Group(std::string_view name, std::string_view caption, Place place,
             std::string_view hint = {}) const;
  // `room`: how wide the caption may grow before it meets the next control.
  void Label(std::string_view name, std::string_view text, int x, int y, int room,
             std::string_view buddy = {}, std::string_view hint = {}) const;
  // The unit of `field`, on its right.
  void UnitLabel(std::string_view name, std::string_view text, int x, int y,
                 std::string_view field) const;
  Control& Field(std::string_view name, Place place, int typingLimit, bool enabled = true) const;
  Control& HoursField(std::string_view name, Place place, int typingLimit) const;
  void CheckBox(std::string_view name, std::string_view caption, Place place, bool checked = false,
                std::string_view hint = {}) const;
  void Radio(std::string_view name, std::string_view caption, Place place, bool checked) const;
  void Button(std::string_view name, std::string_view caption, Place place,
              std::string_view hint = {}, bool visible = true) const;
  // The column of a large page's buttons (calc/page_grid.h).
  void MaintenanceColumn(const MaintenanceButtons& buttons, int x, int top) const;
  void Selector(std::string_view name, Place place, std::string_view hint) const;

 private:
  Control& Add(ControlKind kind, std::string_view name, std::string_view text, Place place) const;

  ControlList& controls_;
  std::string parent_;
};

}  // namespace zl
