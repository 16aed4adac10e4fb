// SPDX-FileCopyrightText: 2026 The Zentrolab developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The unit switches of the combination pages.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fields/number.h"
#include "pages_harness.h"

namespace zl {
namespace {

using testing::Names;
using testing::PagesHarness;
using testing::WritesOf;
using Writes = std::vector<std::string>;

TEST(UnitSwitch, ConvertsByAThousandAndRoundsLikeAnyResult) {
  struct Case {
    const char *box, *field;
    const char *before, *checked, *uncheckedAgain;
  } cases[] = {
      {"CheckBox3", "Edit1", "1500", "1.500", "1500.000"},
      {"CheckBox3", "Edit1", "47", "0.0470", "47.000"},
      {"CheckBox3", "Edit1", "1234.5678", "1.235", "1235.000"},  // digits lost there and back
      {"CheckBox3", "Edit1", "-5", "-0", "-0"},                  // below every threshold
      {"CheckBox3", "Edit7", "12.5x", "0.125", "125.000"},       // read as 125
      {"CheckBox16", "Edit16", "220", "0.220", "220.000"},
      {"CheckBox24", "Edit47", "0.0047", "4.700", "0.00470"},  // checking multiplies
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.box) + " " + c.field + "=" + c.before);
    PagesHarness h;
    h.Set({{c.field, c.before}});
    h.Click(c.box);
    EXPECT_EQ(h.Text(c.field), c.checked);
    h.Click(c.box);
    EXPECT_EQ(h.Text(c.field), c.uncheckedAgain);
  }
}

TEST(UnitSwitch, WritesElementsThenTotalThenRelabelsInThePageOrder) {
  struct Case {
    const char* box;
    std::vector<std::string> fields;  // elements 1 to 10, then the total
    std::vector<std::string> labels;
    const char *unit, *checkedUnit;
  } cases[] = {
      {"CheckBox3", Names("Edit", 1, 11), Names("Label", 12, 22), "Ом", "кОм"},
      {"CheckBox16", Names("Edit", 16, 26), Names("Label", 31, 41), "нФ", "мкФ"},
      {"CheckBox24", Names("Edit", 47, 57), Names("Label", 110, 120), "Гн", "мГн"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.box);
    PagesHarness h;
    h.Click(c.box);
    Writes expected = WritesOf(c.fields, "0");  // "0." reads as 0, written as 0
    for (const std::string& write : WritesOf(c.labels, c.checkedUnit)) expected.push_back(write);
    EXPECT_EQ(h.TakeWrites(), expected);
    h.Click(c.box);
    EXPECT_EQ(h.TakeWrites(), WritesOf(c.labels, c.unit));
  }
}

TEST(UnitSwitch, SeriesTotalIsRecalculatedBetweenTheWritesAndConvertedLast) {
  struct Case {
    const char *element, *total;
    Writes writes;
  } cases[] = {
      // The first write makes a total that mixes the units; the converted total read
      // before any write equals the recalculated one and changes nothing.
      {"1000", "2000.000", {"Edit1=1.000", "Edit11=1001.000", "Edit2=1.000", "Edit11=2.000"}},
      {"500", "1000.000", {"Edit1=0.500", "Edit11=500.500", "Edit2=0.500", "Edit11=1.000"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.element);
    PagesHarness h;
    h.widgets.CheckOnly({"CheckBox4"});
    h.Set({{"Edit1", c.element}, {"Edit2", c.element}, {"Edit11", c.total}});
    h.Click("CheckBox3");
    Writes expected = c.writes;
    for (const std::string& write : WritesOf(Names("Edit", 3, 10), "0")) expected.push_back(write);
    for (const std::string& write : WritesOf(Names("Label", 12, 22), "кОм")) {
      expected.push_back(write);
    }
    EXPECT_EQ(h.TakeWrites(), expected);
  }
}

TEST(UnitSwitch, EachWriteRecalculatesUnlessTheInputLockIsChecked) {
  for (bool locked : {false, true}) {
    SCOPED_TRACE(locked ? "locked" : "unlocked");
    PagesHarness h;
    h.Check("CheckBox2", locked);
    h.Set({{"Edit1", "1000"}, {"Edit2", "1000"}});
    h.Click("CheckBox3");
    EXPECT_EQ(h.Text("Edit1"), "1.000");
    EXPECT_EQ(h.Text("Edit2"), "1.000");
    // Unlocked, the last write (the converted total 0) recalculates 1 || 1.
    EXPECT_EQ(h.Text("Edit11"), locked ? "0" : "0.500");
  }
}

TEST(UnitSwitch, ElementsUseTheElementLadder) {
  PagesHarness h;
  h.Check("CheckBox2");  // no recalculation in between
  h.Set({{"Edit1", "1e43"}, {"Edit11", "1e43"}});
  h.Click("CheckBox3");
  EXPECT_EQ(h.Text("Edit1"), "1.000000000E+0040");
  EXPECT_EQ(h.Text("Edit11"), "1.00000000000000E+0040");
}

TEST(UnitSwitch, OverflowStopsAtTheFailingField) {
  PagesHarness h;
  h.Check("CheckBox3");  // in kilohms: unchecking multiplies
  for (const std::string& label : Names("Label", 12, 22)) h.Set({{label, "кОм"}});
  h.Check("CheckBox2");
  h.Set({{"Edit1", "2"}, {"Edit2", "1e4930"}, {"Edit3", "4"}, {"Edit11", "7"}});
  try {
    h.Click("CheckBox3");
    ADD_FAILURE() << "1e4930 * 1000 must overflow";
  } catch (const FpError& e) {
    EXPECT_EQ(e.Fault(), FpFault::kOverflow);
  }
  EXPECT_EQ(h.TakeWrites(), Writes{"Edit1=2000.000"});
  EXPECT_EQ(h.Text("Edit2"), "1e4930");
  EXPECT_EQ(h.Text("Edit3"), "4");
  EXPECT_EQ(h.Text("Edit11"), "7");
  EXPECT_EQ(h.Text("Label12"), "кОм");
}

}  // namespace
}  // namespace zl
