// SPDX-FileCopyrightText: 2026 The Zentrolab developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Where the pages place their controls, as the rules of their grid
// (calc/page_grid.h) rather than copies of the descriptions' numbers: each
// label beside what it names, the controls of a column aligned and evenly
// spaced. How the window then draws them is layout_test's (tests/app).
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "calc/combination_pages.h"
#include "calc/ohm_page.h"
#include "calc/page_grid.h"
#include "pages/page_table.h"

namespace zl {
namespace {

using Column = std::vector<const Control*>;

const Control* Find(const ControlList& controls, std::string_view name) {
  const auto it =
      std::ranges::find_if(controls, [name](const Control& c) { return c.name == name; });
  return it == controls.end() ? nullptr : &*it;
}

// The controls of one kind, in tab order.
Column OfKind(const ControlList& controls, ControlKind kind) {
  Column column;
  for (const Control& c : controls) {
    if (c.kind == kind && c.visible) column.push_back(&c);
  }
  return column;
}

// Whether a label's line of text starts within the height of `control`.
bool OnItsRow(const Place& label, const Place& control) {
  return label.y >= control.y && label.y < control.y + control.h;
}

// One above the other at one x, each `step` below the one before.
void ExpectColumn(const Column& column, int step) {
  ASSERT_GE(column.size(), 2U);
  for (std::size_t i = 1; i < column.size(); ++i) {
    SCOPED_TRACE(column[i]->name);
    EXPECT_EQ(column[i]->place.x, column[0]->place.x);
    EXPECT_EQ(column[i]->place.y - column[i - 1]->place.y, step);
  }
}

// On every page each caption label stands on the row of the control it names,
// with room up to it, and each unit label is the first label right of its field.
TEST(PagePlaces, EachLabelStandsBesideWhatItNames) {
  for (const PageEntry& page : PageTable()) {
    SCOPED_TRACE(page.sheet);
    const ControlList controls = page.controls();
    for (const Control& label : controls) {
      const std::string& named = label.buddy.empty() ? label.unitOf : label.buddy;
      if (label.kind != ControlKind::kLabel || named.empty()) continue;
      SCOPED_TRACE(label.text + " of " + named);
      const Control* control = Find(controls, named);
      ASSERT_NE(control, nullptr);
      EXPECT_EQ(label.parent, control->parent);
      EXPECT_TRUE(OnItsRow(label.place, control->place)) << "at y " << label.place.y;
      if (!label.buddy.empty()) {
        EXPECT_EQ(label.place.x + label.place.w, control->place.x);
        continue;
      }
      const int right = control->place.x + control->place.w;
      EXPECT_GE(label.place.x, right);
      for (const Control& other : controls) {
        if (&other == &label || other.parent != label.parent) continue;
        if (other.place.x < right || !OnItsRow(other.place, control->place)) continue;
        EXPECT_GE(other.place.x, label.place.x) << other.name << " " << other.text;
      }
    }
  }
}

// The large pages' buttons stand in one column on the grid's step; on the
// Ohm's law page the check boxes too, on its own step.
TEST(PagePlaces, TheLargePagesStandInColumns) {
  const ControlList ohm = OhmControls(kOhmPage);
  ExpectColumn(OfKind(ohm, ControlKind::kButton), kColumnButtonStep);
  ExpectColumn(OfKind(ohm, ControlKind::kCheckBox), kOhmPage.modeBoxes.step);
  for (const CombinationPage* page : kCombinationPages) {
    SCOPED_TRACE(page->sheet);
    const ControlList controls = CombinationControls(*page);
    const Column buttons = OfKind(controls, ControlKind::kButton);
    ExpectColumn(buttons, kColumnButtonStep);
    const Column boxes = OfKind(controls, ControlKind::kCheckBox);
    ASSERT_FALSE(boxes.empty());
    ExpectColumn(boxes, boxes[1]->place.y - boxes[0]->place.y);
    // Under the total field, the buttons under the boxes.
    const Control* total = Find(controls, page->total);
    ASSERT_NE(total, nullptr);
    EXPECT_EQ(boxes.front()->place.x, total->place.x);
    EXPECT_EQ(buttons.front()->place.x, total->place.x);
    EXPECT_GT(boxes.front()->place.y, total->place.y + total->place.h);
    EXPECT_GT(buttons.front()->place.y, boxes.back()->place.y + boxes.back()->place.h);
    // The ten elements, evenly spaced down the left, on the total's first row.
    Column elements;
    for (std::string_view name : page->elements) elements.push_back(Find(controls, name));
    ExpectColumn(elements, elements[1]->place.y - elements[0]->place.y);
    EXPECT_EQ(elements.front()->place.y, total->place.y);
  }
}

// On the coil page and the page of useful calculations the precision
// selectors stand in one row.
TEST(PagePlaces, TheSelectorsOfAGroupPageStandInOneRow) {
  for (const PageEntry& page : PageTable()) {
    const ControlList controls = page.controls();  // the column points into it
    const Column selectors = OfKind(controls, ControlKind::kSelector);
    if (selectors.size() < 2) continue;
    SCOPED_TRACE(page.sheet);
    for (const Control* selector : selectors) {
      EXPECT_EQ(selector->place.y, selectors.front()->place.y) << selector->name;
      EXPECT_EQ(selector->parent, selectors.front()->parent) << selector->name;
    }
  }
}

}  // namespace
}  // namespace zl
