// SPDX-FileCopyrightText: 2026 The Zentrolab developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The resistor, capacitor and inductor pages: one compute handler and one mode
// pair rule, checked on each page through its own controls.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fields/number.h"
#include "pages_harness.h"

namespace zl {
namespace {

using testing::CombinationsUnderTest;
using testing::CombinationUnderTest;
using testing::PagesHarness;
using Writes = std::vector<std::string>;

enum class Rule { kReciprocal, kAdditive };
enum class Computes { kTotal, kFirstElement };

struct RuleCase {
  const char* what;
  Rule rule;
  Computes computes;
  const char *first, *second, *total;  // element 1, element 2, the total before
  const char* written;                 // the text of the computed field; nullptr: no write
};

const RuleCase kRuleCases[] = {
    {"reciprocal", Rule::kReciprocal, Computes::kTotal, "100", "100", "0.", "50.000"},
    {"additive", Rule::kAdditive, Computes::kTotal, "100", "100", "0.", "200.000"},
    {"reciprocal skips a negative element", Rule::kReciprocal, Computes::kTotal, "-50", "100", "0.",
     "100.000"},
    {"additive counts a negative element", Rule::kAdditive, Computes::kTotal, "-50", "100", "0.",
     "50.000"},
    {"total below 0.1", Rule::kReciprocal, Computes::kTotal, "0.1", "0.1", "0.", "0.0500"},
    {"all zero", Rule::kReciprocal, Computes::kTotal, "0.", "0.", "0.", nullptr},
    {"all zero", Rule::kAdditive, Computes::kTotal, "0.", "0.", "0.", nullptr},
    {"a total shows 15 significant digits", Rule::kAdditive, Computes::kTotal, "1e40", "0.", "0.",
     "1.00000000000000E+0040"},

    {"element 1 = total - rest", Rule::kAdditive, Computes::kFirstElement, "0.", "30", "100",
     "70.000"},
    {"element 1 not positive", Rule::kAdditive, Computes::kFirstElement, "0.", "30", "20", nullptr},
    {"element 1 exactly 0", Rule::kAdditive, Computes::kFirstElement, "0.", "30", "30", nullptr},
    {"sum guard counts element 1", Rule::kAdditive, Computes::kFirstElement, "0.", "0.", "100",
     nullptr},
    {"any positive element 1 passes the sum guard", Rule::kAdditive, Computes::kFirstElement, "5",
     "0.", "100", "100.000"},
    {"element 1 shows 10 significant digits", Rule::kAdditive, Computes::kFirstElement, "1", "0.",
     "1e40", "1.000000000E+0040"},
    {"element 1 from reciprocals", Rule::kReciprocal, Computes::kFirstElement, "0.", "100", "50",
     "100.000"},
    // Elements 2 to 10 and element 1 each sum to less than 1: no guard asks for more than 0.
    {"element 1 from reciprocals below 1", Rule::kReciprocal, Computes::kFirstElement, "0.2",
     "0.68", "0.4", "0.971"},
    {"element 1 below 1", Rule::kAdditive, Computes::kFirstElement, "0.2", "0.25", "0.4", "0.150"},
    {"other elements already give a smaller total", Rule::kReciprocal, Computes::kFirstElement,
     "0.", "50", "100", nullptr},
    {"the same total", Rule::kReciprocal, Computes::kFirstElement, "0.", "50", "50", nullptr},
    {"total 0: no reciprocal of it", Rule::kReciprocal, Computes::kFirstElement, "0.", "100", "0.",
     nullptr},
    {"other elements not positive", Rule::kReciprocal, Computes::kFirstElement, "10", "-5", "50",
     nullptr},
    {"sum guard counts element 1", Rule::kReciprocal, Computes::kFirstElement, "0.", "0.", "100",
     nullptr},
};

TEST(CombinationPages, RulesComputeTheTotalOrElementOne) {
  for (const CombinationUnderTest& page : CombinationsUnderTest()) {
    for (const RuleCase& c : kRuleCases) {
      SCOPED_TRACE(std::string(page.page) + ": " + c.what + " (" + c.first + ", " + c.second +
                   ", total " + c.total + ")");
      PagesHarness h;
      h.Check(page.additiveBox, c.rule == Rule::kAdditive);
      h.Check(page.reciprocalBox, c.rule == Rule::kReciprocal);
      h.Check(page.firstElementBox, c.computes == Computes::kFirstElement);
      h.Set({{page.first, c.first}, {page.total, c.total}});
      h.Type(page.second, c.second);
      // The nested run started by the write reproduces the text: one write at most.
      const std::string_view field = c.computes == Computes::kTotal ? page.total : page.first;
      EXPECT_EQ(h.TakeWrites(),
                c.written ? Writes{std::string(field) + "=" + c.written} : Writes{});
    }
  }
}

TEST(CombinationPages, OnlyInfiniteElementsInTheReciprocalRuleReportDivisionByZero) {
  for (const CombinationUnderTest& page : CombinationsUnderTest()) {
    SCOPED_TRACE(page.page);
    PagesHarness h;
    h.Set({{page.first, "1e6000"}, {page.second, "-1"}});
    try {
      h.Type(page.second, "0.");
      FAIL() << "no error";
    } catch (const FpError& error) {
      EXPECT_EQ(error.Fault(), FpFault::kDivisionByZero);
    }
    EXPECT_EQ(h.Text(page.total), "0.");
  }
}

TEST(CombinationPages, AllTenElementsTakePart) {
  struct Case {
    Rule rule;
    Computes computes;
    const char* total;
    const char* written;  // into the total or element 1; every element holds 10
  } cases[] = {
      {Rule::kReciprocal, Computes::kTotal, "0.", "1.000"},
      {Rule::kAdditive, Computes::kTotal, "0.", "100.000"},
      {Rule::kReciprocal, Computes::kFirstElement, "1", "10.000"},
      {Rule::kAdditive, Computes::kFirstElement, "100", "10.000"},
  };
  for (const CombinationUnderTest& page : CombinationsUnderTest()) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(page.page) + ", total " + c.total);
      PagesHarness h;
      h.Check(page.additiveBox, c.rule == Rule::kAdditive);
      h.Check(page.reciprocalBox, c.rule == Rule::kReciprocal);
      h.Check(page.firstElementBox, c.computes == Computes::kFirstElement);
      for (const std::string& element : page.elements) h.Set({{element, "10"}});
      h.Set({{page.total, c.total}});
      h.Click(page.compute);
      const std::string_view field = c.computes == Computes::kTotal ? page.total : page.first;
      EXPECT_EQ(h.Text(field), c.written);
    }
  }
}

TEST(CombinationPages, OnlyTheAdditiveBoxSelectsTheRule) {
  for (const CombinationUnderTest& page : CombinationsUnderTest()) {
    for (bool both : {false, true}) {  // states the mode pair never leaves, set directly
      SCOPED_TRACE(std::string(page.page) + (both ? ": both boxes checked" : ": neither"));
      PagesHarness h;
      h.Check(page.additiveBox, both);
      h.Check(page.reciprocalBox, both);
      h.Set({{page.first, "100"}});
      h.Type(page.second, "100");
      EXPECT_EQ(h.Text(page.total), both ? "200.000" : "50.000");
    }
  }
}

TEST(CombinationPages, FocusOfTheGuardedMaintenanceButtonsStopsTheComputation) {
  for (const CombinationUnderTest& page : CombinationsUnderTest()) {
    std::vector<std::pair<std::string_view, const char*>> cases;  // focus, total afterwards
    for (std::string_view button : page.guardedButtons) cases.push_back({button, "0."});
    cases.push_back({page.unguardedButton, "50.000"});
    cases.push_back({page.compute, "50.000"});
    for (const auto& [focus, total] : cases) {
      SCOPED_TRACE(std::string(page.page) + ", focus on " + std::string(focus));
      PagesHarness h;
      h.Set({{page.first, "100"}});
      h.widgets.SetFocus(focus);
      h.form.Write(page.second, "100");  // as a command of the focused button writes it
      EXPECT_EQ(h.Text(page.total), total);
    }
  }
}

TEST(CombinationPages, InputLockLetsOnlyTheComputeButtonCalculate) {
  for (const CombinationUnderTest& page : CombinationsUnderTest()) {
    SCOPED_TRACE(page.page);
    PagesHarness h;
    h.Click(page.inputLock);
    h.Type(page.first, "100");
    h.Type(page.second, "100");
    EXPECT_EQ(h.Text(page.total), "0.");
    h.Click(page.compute);
    EXPECT_EQ(h.Text(page.total), "50.000");
  }
}

TEST(CombinationPages, ModePairKeepsExactlyOneBoxCheckedAndComputesNothing) {
  for (const CombinationUnderTest& page : CombinationsUnderTest()) {
    SCOPED_TRACE(page.page);
    PagesHarness h;
    h.Set({{page.first, "100"}, {page.second, "100"}, {page.total, "50.000"}});
    struct Step {
      std::string_view click;
      bool additiveAfter;
    } steps[] = {
        {page.additiveBox, true},    // checking it unchecks the reciprocal box
        {page.additiveBox, false},   // unchecking it checks the reciprocal box
        {page.reciprocalBox, true},  // and the other way round
        {page.reciprocalBox, false},
    };
    for (const Step& step : steps) {
      h.Click(step.click);
      EXPECT_EQ(h.Checked(page.additiveBox), step.additiveAfter) << step.click;
      EXPECT_EQ(h.Checked(page.reciprocalBox), !step.additiveAfter) << step.click;
    }
    EXPECT_EQ(h.TakeWrites(), Writes{});
  }
}

}  // namespace
}  // namespace zl
