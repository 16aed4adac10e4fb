// SPDX-FileCopyrightText: 2026 The Zentrolab developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Where the pages place their controls, in pixels of the 96-dpi layout relative
// to the page or group box that holds them: the large pages control by control,
// and on the pages of calculation groups each label beside what it names.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <map>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "calc/combination_pages.h"
#include "calc/group_pages.h"
#include "calc/ohm_page.h"

namespace zl {
namespace {

const Control& Find(const ControlList& controls, std::string_view name) {
  const auto it =
      std::ranges::find_if(controls, [name](const Control& c) { return c.name == name; });
  if (it == controls.end()) ADD_FAILURE() << "no control " << name;
  return it == controls.end() ? controls.front() : *it;
}

// A control's place; for a label only where its caption starts (w and h 0).
struct Expected {
  std::string_view name;
  int x, y, w = 0, h = 0;
};

void ExpectPlaces(const ControlList& controls, std::span<const Expected> expected) {
  for (const Expected& e : expected) {
    SCOPED_TRACE(e.name);
    const Place at = Find(controls, e.name).place;
    EXPECT_EQ(at.x, e.x);
    EXPECT_EQ(at.y, e.y);
    if (e.h == 0) continue;
    if (e.w != 0) {
      EXPECT_EQ(at.w, e.w);
    }
    EXPECT_EQ(at.h, e.h);
  }
}

TEST(PagePlaces, OhmPageAsItsTableGivesIt) {
  const Expected expected[] = {
      {"Edit12", 16, 7, 172, 21},
      {"Label23", 5, 10},
      {"Label27", 191, 10},
      {"Edit13", 16, 31, 172, 21},
      {"Label24", 8, 34},
      {"Label28", 191, 34},
      {"Edit14", 222, 7, 172, 21},
      {"Label25", 211, 10},
      {"Label29", 397, 10},
      {"Edit15", 222, 31, 172, 21},
      {"Label26", 211, 34},
      {"Label30", 397, 33},
      {"CheckBox6", 16, 58, 182, 17},
      {"CheckBox7", 16, 77, 169, 17},
      {"CheckBox8", 16, 96, 197, 17},
      {"CheckBox9", 16, 115, 170, 17},
      {"CheckBox18", 16, 134, 163, 17},
      {"CheckBox19", 16, 153, 169, 17},
      {"CheckBox11", 16, 172, 169, 17},
      {"CheckBox12", 16, 191, 163, 17},
      {"CheckBox20", 16, 210, 199, 17},
      {"CheckBox10", 16, 229, 196, 17},
      {"Button6", 223, 62, 171, 22},
      {"Button7", 223, 83, 171, 22},
      {"Button8", 223, 104, 171, 22},
      {"Button9", 223, 125, 171, 22},
      {"Button10", 223, 146, 171, 22},
      {"GroupBox8", 248, 173, 120, 41},
      {"Label98", 20, 18},
      {"ComboBox1or", 69, 14, 30, 21},
  };
  const ControlList controls = OhmControls(kOhmPage);
  ExpectPlaces(controls, expected);
  EXPECT_EQ(Find(controls, "Label98").parent, "GroupBox8");
  EXPECT_EQ(Find(controls, "ComboBox1or").parent, "GroupBox8");
}

struct Row {
  const CombinationPage* page;
  int elementX, labelX, unitX;               // the ten element rows
  int totalLabelX, totalLabelY, totalUnitX;  // beside the total field
};

TEST(PagePlaces, CombinationPagesEachWithItsOwnOffsets) {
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
      EXPECT_EQ(field.h, 21);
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

// Under the total field, alike on the three pages: the five check boxes from
// the additive-rule box down to the input lock, then the five buttons from
// "Вычислить" down to "Исправить отрицательные числа".
TEST(PagePlaces, CombinationBoxesAndButtonsStandInOneColumn) {
  struct Column {
    const CombinationPage* page;
    std::array<std::string_view, 5> boxes;
    std::array<std::string_view, 5> buttons;
  };
  const Column columns[] = {
      {&kResistorPage,
       {"CheckBox4", "CheckBox5", "CheckBox1", "CheckBox3", "CheckBox2"},
       {"Button1", "Button2", "Button4", "Button3", "Button5"}},
      {&kCapacitorPage,
       {"CheckBox13", "CheckBox14", "CheckBox15", "CheckBox16", "CheckBox17"},
       {"Button11", "Button12", "Button13", "Button14", "Button15"}},
      {&kInductorPage,
       {"CheckBox21", "CheckBox22", "CheckBox23", "CheckBox24", "CheckBox25"},
       {"Button28", "Button29", "Button30", "Button31", "Button32"}},
  };
  constexpr int kBoxTops[] = {32, 52, 72, 92, 112};
  constexpr int kButtonTops[] = {135, 156, 177, 198, 219};
  for (const Column& column : columns) {
    SCOPED_TRACE(column.page->sheet);
    std::vector<Expected> expected;
    for (int i = 0; i < 5; ++i) {
      expected.push_back({column.boxes[i], 222, kBoxTops[i], 0, 17});  // width not given
      expected.push_back({column.buttons[i], 222, kButtonTops[i], 171, 22});
    }
    ExpectPlaces(CombinationControls(*column.page), expected);
  }
}

// Whether a label's line of text starts within the height of `control`.
bool OnItsRow(const Place& label, const Place& control) {
  return label.y >= control.y && label.y < control.y + control.h;
}

// On the coil page and the page of useful calculations each value field has
// its caption on its left, with room up to the field, and its unit label the
// first thing on its right; each precision selector has its label on its
// left, with room up to the selector.
TEST(PagePlaces, GroupLabelsStandBesideWhatTheyName) {
  const std::map<std::string_view, std::string_view> units = {
      {"Edit29", "Гц"}, {"Edit38", "Гн"}, {"Edit39", "Ом"},  {"Edit40", "Ом"}, {"Edit41", "Ом"},
      {"Edit42", "Ом"}, {"Edit43", "Гц"}, {"Edit44", "Гн"},  {"Edit46", "Ом"}, {"Edit27", "мА*ч"},
      {"Edit28", "мА"}, {"Memo1", "Ч:"},  {"Edit36", "М:"},  {"Edit37", "С"},  {"Edit30", "мА"},
      {"Edit32", "мА"}, {"Edit33", "Гц"}, {"Edit34", "мкФ"}, {"Edit35", "Ом"},
  };
  int captioned = 0;
  int unitsFound = 0;
  for (const GroupPage* page : {&kCoilPage, &kUsefulPage}) {
    const ControlList controls = GroupControls(*page);
    for (const Control& named : controls) {
      if (named.name.empty() || named.kind == ControlKind::kLabel) continue;
      SCOPED_TRACE(named.name);
      for (const Control& label : controls) {
        if (label.kind != ControlKind::kLabel || label.buddy != named.name) continue;
        ++captioned;
        EXPECT_EQ(label.parent, named.parent);
        EXPECT_TRUE(OnItsRow(label.place, named.place)) << "caption at y " << label.place.y;
        EXPECT_EQ(label.place.x + label.place.w, named.place.x) << "caption at x " << label.place.x;
      }
      const auto unit = units.find(named.name);
      if (unit == units.end()) continue;
      const Control* nearest = nullptr;
      const int right = named.place.x + named.place.w;
      for (const Control& label : controls) {
        if (label.kind != ControlKind::kLabel || label.parent != named.parent ||
            !OnItsRow(label.place, named.place) || label.place.x < right)
          continue;
        if (!nearest || label.place.x < nearest->place.x) nearest = &label;
      }
      if (!nearest) {
        ADD_FAILURE() << "no label right of it";
        continue;
      }
      EXPECT_EQ(nearest->text, unit->second);
      ++unitsFound;
    }
  }
  // Every field but the minutes and seconds, and every selector, has a caption.
  EXPECT_EQ(captioned, 10 + 9 + 6);
  EXPECT_EQ(unitsFound, static_cast<int>(units.size()));
}

}  // namespace
}  // namespace zl
