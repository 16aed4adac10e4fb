// SPDX-FileCopyrightText: 2026 The Zentrolab developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The Ohm's law page: the compute handler's guard, its eight modes, and the
// mode check boxes.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "fields/number.h"
#include "pages_harness.h"

namespace zl {
namespace {

using testing::PagesHarness;
using Writes = std::vector<std::string>;

const char* const kModeBoxes[] = {"CheckBox6",  "CheckBox7",  "CheckBox8",  "CheckBox9",
                                  "CheckBox18", "CheckBox19", "CheckBox11", "CheckBox12"};

TEST(OhmPage, TypingTwelveThenFourShowsThreeAmperes) {
  PagesHarness h;
  h.Type("Edit12", "12");
  EXPECT_EQ(h.TakeWrites(), Writes{}) << "R is 0: the mode's condition fails";
  h.Type("Edit14", "4");
  // The write runs the handler nested; it reproduces 3.000 and writes nothing more.
  EXPECT_EQ(h.TakeWrites(), Writes{"Edit13=3.000"});
}

TEST(OhmPage, FocusOfTheClearAndCorrectButtonsStopsTheComputation) {
  struct Case {
    const char* focus;
    const char* current;  // shown in Edit13 afterwards
  } cases[] = {
      {"Button7", "0."},    {"Button8", "0."},
      {"Button10", "0."},   {"Button9", "3.000"},  // zero-filling is not guarded
      {"Button6", "3.000"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.focus);
    PagesHarness h;
    h.Set({{"Edit12", "12"}});
    h.widgets.SetFocus(c.focus);
    h.form.Write("Edit14", "4");  // as a command of the focused button writes it
    EXPECT_EQ(h.Text("Edit13"), c.current);
  }
}

TEST(OhmPage, AllFourFieldsAddedInOrderMustExceedZero) {
  struct Case {
    const char *u, *i, *r, *p;
    const char* current;  // shown in Edit13 afterwards
  } cases[] = {
      {"12", "0.", "4", "-16", "0."},  // sum exactly 0
      {"12", "0.", "4", "-20", "0."},  // below 0, though U / R alone could be computed
      {"12", "0.", "4", "-15.9", "3.000"},
      {"12", "", "4", "", "3.000"},  // empty fields count as 0
      // (U + I) + R + P = 1; any other order loses the 1 beside 1e20 and gives 0.
      {"1e20", "-1e20", "1", "0.", "100000000000000000000.000"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.u) + " " + c.i + " " + c.r + " " + c.p);
    PagesHarness h;
    h.Set({{"Edit12", c.u}, {"Edit13", c.i}, {"Edit14", c.r}, {"Edit15", c.p}});
    h.Click("Button6");
    EXPECT_EQ(h.Text("Edit13"), c.current);
  }
}

TEST(OhmPage, InputLockLetsOnlyTheComputeButtonCalculate) {
  PagesHarness h;
  h.Click("CheckBox10");
  h.Type("Edit12", "12");
  h.Type("Edit14", "4");
  EXPECT_EQ(h.Text("Edit13"), "0.");
  h.Click("Button6");
  EXPECT_EQ(h.Text("Edit13"), "3.000");
}

TEST(OhmPage, EachModeComputesItsQuantityWhenItsConditionHolds) {
  struct Case {
    const char* box;
    const char *u, *i, *r, *p;
    Writes writes;  // empty: the condition fails and nothing is written
  } cases[] = {
      {"CheckBox6", "0.", "2", "3", "0.", {"Edit12=6.000"}},
      {"CheckBox7", "1", "0.", "3", "0.", {"Edit13=0.333"}},
      {"CheckBox7", "1", "0.", "30", "0.", {"Edit13=0.0333"}},
      {"CheckBox7", "12", "0.", "0.", "0.", {}},
      {"CheckBox7", "12", "0.", "-4", "0.", {}},
      {"CheckBox8", "12", "4", "0.", "0.", {"Edit14=3.000"}},
      {"CheckBox8", "12", "0.", "5", "0.", {}},
      {"CheckBox9", "3", "2", "0.", "0.", {"Edit15=6.000"}},
      {"CheckBox18", "0.", "2", "3", "0.", {"Edit15=12.000"}},  // U only counts in the sum
      {"CheckBox19", "6", "0.", "4", "0.", {"Edit15=9.000"}},
      {"CheckBox19", "6", "0.", "0.", "0.", {}},
      {"CheckBox11", "0.", "4", "0.", "10", {"Edit12=2.500"}},
      {"CheckBox11", "0.", "0.", "7", "10", {}},
      {"CheckBox12", "4", "0.", "0.", "10", {"Edit13=2.500"}},
      {"CheckBox12", "0.", "0.", "7", "10", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.box) + " U=" + c.u + " I=" + c.i + " R=" + c.r + " P=" + c.p);
    PagesHarness h;
    h.widgets.CheckOnly({c.box});
    h.Set({{"Edit12", c.u}, {"Edit13", c.i}, {"Edit14", c.r}, {"Edit15", c.p}});
    h.Click("Button6");
    EXPECT_EQ(h.TakeWrites(), c.writes);
  }
}

TEST(OhmPage, NegativeProductShowsAsWholeNumberAndTheNestedRunStops) {
  PagesHarness h;
  h.widgets.CheckOnly({"CheckBox6"});
  h.Set({{"Edit12", "5"}, {"Edit13", "2"}});
  h.Type("Edit14", "-3");
  // The sum 4 allows U = -6; the nested run reads -6, sums to -7 and stops.
  EXPECT_EQ(h.TakeWrites(), Writes{"Edit12=-6"});
}

TEST(OhmPage, LaterModeOfTheSameRunUsesTheUnroundedResult) {
  PagesHarness h;
  h.widgets.CheckOnly({"CheckBox7", "CheckBox9"});
  h.Set({{"Edit12", "10"}, {"Edit14", "3"}});
  h.Click("Button6");
  EXPECT_EQ(h.Text("Edit13"), "3.333");
  EXPECT_EQ(h.Text("Edit15"), "33.333") << "10 * 3.333 would show 33.330";
}

TEST(OhmPage, ResultsFollowTheSelectorAndTheMaximumPrecisionSwitch) {
  struct Case {
    const char* selector;
    bool maxPrecision;
    const char *u, *r, *current;
  } cases[] = {
      {"3", true, "1", "3", "0.3333333333333333"},
      {"0", false, "5", "2", "3"},
      {"9", false, "5", "2", "2.500"},  // not "0".."6": three decimals
      {"6", false, "1", "20", "0.0500"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.selector) + (c.maxPrecision ? " max" : "") + " U=" + c.u +
                 " R=" + c.r);
    PagesHarness h;
    h.Set({{"ComboBox1or", c.selector}, {"Edit12", c.u}});
    h.Check("CheckBox20", c.maxPrecision);
    h.Type("Edit14", c.r);
    EXPECT_EQ(h.Text("Edit13"), c.current);
  }
}

TEST(OhmPage, ClickingAModeChecksOnlyItAndDisablesTheQuantityItDoesNotUse) {
  struct Case {
    const char* box;
    const char* disabled;
  } cases[] = {
      {"CheckBox6", "Edit15"},  {"CheckBox7", "Edit15"},  // CheckBox7 is the checked one
      {"CheckBox8", "Edit15"},  {"CheckBox9", "Edit14"},  {"CheckBox18", "Edit12"},
      {"CheckBox19", "Edit13"}, {"CheckBox11", "Edit14"}, {"CheckBox12", "Edit14"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.box);
    PagesHarness h;
    // Fields that every mode could compute from: a click must not recalculate.
    h.Set({{"Edit12", "12"}, {"Edit13", "3"}, {"Edit14", "4"}, {"Edit15", "36"}});
    h.Click(c.box);
    for (const char* box : kModeBoxes) EXPECT_EQ(h.Checked(box), box == std::string(c.box)) << box;
    EXPECT_EQ(h.widgets.Disabled(), (std::set<std::string, std::less<>>{c.disabled}));
    EXPECT_EQ(h.TakeWrites(), Writes{});
  }
}

TEST(OhmPage, ModeBoxChangedWithoutFocusDoesNothing) {
  PagesHarness h;
  h.widgets.SetFocus("Edit12");
  h.form.SetChecked("CheckBox9", true);  // as when another mode box unchecks it
  EXPECT_TRUE(h.Checked("CheckBox9"));
  EXPECT_TRUE(h.Checked("CheckBox7"));
  EXPECT_FALSE(h.widgets.Enabled("Edit15"));
  EXPECT_TRUE(h.widgets.Enabled("Edit14"));
}

TEST(OhmPage, FloatingPointErrorEndsTheRunAndKeepsTheResultField) {
  PagesHarness h;
  h.widgets.CheckOnly({"CheckBox6"});
  h.Set({{"Edit13", "1e3000"}, {"Edit14", "1e3000"}});
  EXPECT_THROW(h.Click("Button6"), FpError);
  EXPECT_EQ(h.Text("Edit12"), "0.");
}

}  // namespace
}  // namespace zl
