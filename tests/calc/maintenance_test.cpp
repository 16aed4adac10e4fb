// SPDX-FileCopyrightText: 2026 The Zentrolab developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The maintenance buttons of the four large pages and how their writes meet
// auto-calculation.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "pages_harness.h"

namespace zl {
namespace {

using testing::Names;
using testing::PagesHarness;
using testing::WritesOf;
using Writes = std::vector<std::string>;

// Every value field of the four pages holds 7, a state that every page would compute from.
void FillSevens(PagesHarness& h) {
  for (const auto& names : {Names("Edit", 1, 26), Names("Edit", 47, 57)}) {
    for (const std::string& name : names) h.Set({{name, "7"}});
  }
}

TEST(Maintenance, ClearButtonsEmptyTheirFieldsInOrderWithoutCalculating) {
  struct Case {
    const char* button;
    std::vector<std::string> emptied;
    const char* untouched;
  } cases[] = {
      {"Button8", Names("Edit", 12, 15), "Edit11"},  {"Button2", Names("Edit", 1, 10), "Edit11"},
      {"Button4", Names("Edit", 2, 11), "Edit1"},    {"Button12", Names("Edit", 16, 25), "Edit26"},
      {"Button13", Names("Edit", 17, 26), "Edit16"}, {"Button29", Names("Edit", 47, 56), "Edit57"},
      {"Button30", Names("Edit", 48, 57), "Edit47"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.button);
    PagesHarness h;
    FillSevens(h);
    h.Click(c.button);
    EXPECT_EQ(h.TakeWrites(), WritesOf(c.emptied, ""));
    EXPECT_EQ(h.Text(c.untouched), "7");
    h.Click(c.button);  // empty fields: no change, no event
    EXPECT_EQ(h.TakeWrites(), Writes{});
  }
}

TEST(Maintenance, ClearAllExceptResultEmptiesTheRowOfTheCheckedMode) {
  struct Case {
    const char* mode;
    Writes writes;
  } cases[] = {
      {"CheckBox6", {"Edit13=", "Edit14=", "Edit15="}},
      {"CheckBox7", {"Edit12=", "Edit14=", "Edit15="}},
      {"CheckBox8", {"Edit13=", "Edit12=", "Edit15="}},
      {"CheckBox9", {"Edit13=", "Edit14=", "Edit12="}},
      // The further modes keep their result field and empty the rest in the order U, I, R, P.
      {"CheckBox18", {"Edit12=", "Edit13=", "Edit14="}},
      {"CheckBox19", {"Edit12=", "Edit13=", "Edit14="}},
      {"CheckBox11", {"Edit13=", "Edit14=", "Edit15="}},
      {"CheckBox12", {"Edit12=", "Edit14=", "Edit15="}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.mode);
    PagesHarness h;
    h.widgets.CheckOnly({c.mode});
    h.Set({{"Edit12", "12"}, {"Edit13", "3"}, {"Edit14", "4"}, {"Edit15", "36"}});
    h.Click("Button7");
    EXPECT_EQ(h.TakeWrites(), c.writes);
  }
}

TEST(Maintenance, ZeroFillCalculatesBetweenItsWritesUnlessGuarded) {
  struct Case {
    const char* button;
    const char *first, *second, *total;  // the page's element 1, element 2 and total fields
    const char* totalText;               // shown before: the total of 2 and 2
    Writes writes;
  } cases[] = {
      // Capacitors guard their zero-fill: plain writes only.
      {"Button14", "Edit16", "Edit17", "Edit26", "1.000", {"Edit16=0.", "Edit17=0.", "Edit26=0."}},
      // Resistors and inductors do not: the first write leaves 2 alone and recalculates.
      {"Button3",
       "Edit1",
       "Edit2",
       "Edit11",
       "1.000",
       {"Edit1=0.", "Edit11=2.000", "Edit2=0.", "Edit11=0."}},
      {"Button31",
       "Edit47",
       "Edit48",
       "Edit57",
       "1.000",
       {"Edit47=0.", "Edit57=2.000", "Edit48=0.", "Edit57=0."}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.button);
    PagesHarness h;
    h.Set({{c.first, "2"}, {c.second, "2"}, {c.total, c.totalText}});
    h.Click(c.button);
    EXPECT_EQ(h.TakeWrites(), c.writes);
  }
}

TEST(Maintenance, OhmZeroFillEndsWithTheRecalculatedCurrent) {
  PagesHarness h;
  h.Set({{"Edit12", "12"}, {"Edit13", "3.000"}, {"Edit14", "4"}});
  h.Click("Button9");
  // The writes of U and of I each recalculate I = 0 / 4 after the command's own write.
  EXPECT_EQ(h.TakeWrites(),
            (Writes{"Edit12=0.", "Edit13=0", "Edit13=0.", "Edit13=0", "Edit14=0."}));
  EXPECT_EQ(h.Text("Edit13"), "0");
  EXPECT_EQ(h.Text("Edit15"), "0.");
}

TEST(Maintenance, CorrectedNumberIsTheFormattedAbsoluteValue) {
  struct Case {
    const char* selector;
    bool maxPrecision;
    const char* before;
    const char* after;  // nullptr: not negative, left alone
  } cases[] = {
      {"3", false, "-5", "5.000"},
      {"0", false, "-5", "5"},
      {"3", true, "-5", "5.0000000000000000"},
      {"3", false, "-1e-20", "0"},
      {"3", false, "-1e6000", "+Inf"},  // and "+Inf" reads as 0: the scan ends
      {"3", false, "-0", nullptr},
      {"3", false, "-0.000", nullptr},
      {"3", false, "-5,5", nullptr},
      {"3", false, "-5 ", nullptr},
  };
  struct Target {
    const char *button, *field;
  } targets[] = {{"Button10", "Edit12"}, {"Button5", "Edit1"}};
  for (const Target& t : targets) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(t.button) + " on \"" + c.before + "\" selector " + c.selector +
                   (c.maxPrecision ? " max" : ""));
      PagesHarness h;
      h.Set({{"ComboBox1or", c.selector}, {t.field, c.before}});
      h.Check("CheckBox20", c.maxPrecision);
      h.Click(t.button);
      EXPECT_EQ(h.TakeWrites(), c.after ? Writes{std::string(t.field) + "=" + c.after} : Writes{});
    }
  }
}

TEST(Maintenance, OhmCorrectionVisitsAllFourFieldsOnce) {
  PagesHarness h;  // P is the disabled field
  h.Set({{"Edit12", "-1"}, {"Edit13", "-2"}, {"Edit14", "-3"}, {"Edit15", "-4"}});
  h.Click("Button10");
  EXPECT_EQ(h.TakeWrites(),
            (Writes{"Edit12=1.000", "Edit13=2.000", "Edit14=3.000", "Edit15=4.000"}));
}

TEST(Maintenance, CombinationCorrectionGoesFromElementOneToTheTotal) {
  PagesHarness h;
  h.Set({{"Edit3", "-2"}, {"Edit11", "-1"}});
  h.Click("Button5");
  EXPECT_EQ(h.TakeWrites(), (Writes{"Edit3=2.000", "Edit11=1.000"}));
}

TEST(Maintenance, CorrectionWritesElementsAndTotalsWithTheirOwnLadders) {
  struct Case {
    const char *button, *element, *total;
  } cases[] = {
      {"Button5", "Edit1", "Edit11"},
      {"Button15", "Edit16", "Edit26"},  // recalculates 1e40 in between: the same text
      {"Button32", "Edit47", "Edit57"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.button);
    PagesHarness h;
    h.Set({{c.element, "-1e40"}, {c.total, "-1e40"}});
    h.Click(c.button);
    EXPECT_EQ(h.Text(c.element), "1.000000000E+0040");
    EXPECT_EQ(h.Text(c.total), "1.00000000000000E+0040");
  }
  PagesHarness h;
  h.Set({{"Edit15", "-1e40"}});
  h.Click("Button10");
  EXPECT_EQ(h.Text("Edit15"), "1.00000000000000E+0040");
}

TEST(Maintenance, OnlyTheCapacitorCorrectionRecalculates) {
  struct Case {
    const char *button, *first, *second, *total, *totalAfter;
  } cases[] = {
      {"Button15", "Edit16", "Edit17", "Edit26", "0.667"},  // in series: 1 / (1/2 + 1/1)
      {"Button5", "Edit1", "Edit2", "Edit11", "2.000"},
      {"Button32", "Edit47", "Edit48", "Edit57", "2.000"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.button);
    PagesHarness h;
    h.Set({{c.first, "2"}, {c.second, "-1"}, {c.total, "2.000"}});
    h.Click(c.button);
    EXPECT_EQ(h.Text(c.second), "1.000");
    EXPECT_EQ(h.Text(c.total), c.totalAfter);
  }
}

TEST(Maintenance, CorrectionReadsTheFieldsAfreshAfterEachCorrection) {
  PagesHarness h;
  h.Set({{"Edit16", "2"}, {"Edit17", "-1"}, {"Edit26", "-5"}});
  h.Click("Button15");
  // Correcting C2 recalculates the total, so the next scan finds nothing negative.
  EXPECT_EQ(h.TakeWrites(), (Writes{"Edit17=1.000", "Edit26=0.667"}));
}

}  // namespace
}  // namespace zl
