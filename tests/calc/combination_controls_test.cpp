// SPDX-FileCopyrightText: 2026 The Zentrolab developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Where the combination pages place their controls: alike on the three pages
// but for the pixel or two by which each differs.
#include <gtest/gtest.h>

#include <algorithm>
#include <string_view>

#include "calc/combination_pages.h"

namespace zl {
namespace {

const Control& Find(const ControlList& controls, std::string_view name) {
  const auto it =
      std::ranges::find_if(controls, [name](const Control& c) { return c.name == name; });
  if (it == controls.end()) ADD_FAILURE() << "no control " << name;
  return it == controls.end() ? controls.front() : *it;
}

struct Row {
  const CombinationPage* page;
  int elementX, labelX, unitX;               // the ten element rows
  int totalLabelX, totalLabelY, totalUnitX;  // beside the total field
};

TEST(CombinationControls, PlacesEachPageWithItsOwnOffsets) {
  const Row rows[] = {
      {&kResistorPage, 23, 1, 163, 191, 10, 395},
      {&kCapacitorPage, 22, 1, 162, 190, 10, 396},
      {&kInductorPage, 23, 3, 163, 191, 9, 396},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.page->sheet);
    const ControlList controls = CombinationControls(*row.page);
    for (int i = 0; i < 10; ++i) {
      const int top = 6 + 24 * i;
      const Place field = Find(controls, row.page->elements[i]).place;
      EXPECT_EQ(field.x, row.elementX);
      EXPECT_EQ(field.y, top);
      EXPECT_EQ(field.w, 138);
      const Place label = Find(controls, row.page->elementLabels[i]).place;
      EXPECT_EQ(label.x, row.labelX);
      EXPECT_EQ(label.y, top + 4);
      const Place unit = Find(controls, row.page->elementUnitLabels[i]).place;
      EXPECT_EQ(unit.x, row.unitX);
      EXPECT_EQ(unit.y, top + 4);
    }
    const Place total = Find(controls, row.page->total).place;
    EXPECT_EQ(total.x, 222);
    EXPECT_EQ(total.y, 6);
    EXPECT_EQ(total.w, 172);
    const Place totalLabel = Find(controls, row.page->totalLabel).place;
    EXPECT_EQ(totalLabel.x, row.totalLabelX);
    EXPECT_EQ(totalLabel.y, row.totalLabelY);
    const Place totalUnit = Find(controls, row.page->totalUnitLabel).place;
    EXPECT_EQ(totalUnit.x, row.totalUnitX);
    EXPECT_EQ(totalUnit.y, 10);
  }
}

}  // namespace
}  // namespace zl
