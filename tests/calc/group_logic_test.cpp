// SPDX-FileCopyrightText: 2026 The Zentrolab developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The calculation groups of the coil page and the page of useful calculations:
// one engine, checked as one table of cases over all six groups.
#include "calc/group_logic.h"

#include <gtest/gtest.h>

#include <cstring>
#include <numbers>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "calc/group_pages.h"
#include "fields/number.h"
#include "pages_harness.h"

namespace zl {
namespace {

using testing::PagesHarness;
using Writes = std::vector<std::string>;
using Texts = std::vector<std::pair<const char*, const char*>>;

// Searches the coil page, then the useful page, and each group's fields before its radio buttons,
// returning the first group that names the control. The test finds a case's group from the typed
// field, and Choose finds it from a radio button.
const CalcGroup& GroupOf(std::string_view control) {
  for (const GroupPage* page : {&kCoilPage, &kUsefulPage}) {
    for (const CalcGroup& group : page->groups) {
      for (const GroupField& field : group.fields) {
        if (field.name == control) return group;
      }
      for (const GroupRadio& radio : group.radios) {
        if (radio.name == control) return group;
      }
    }
  }
  // A control named by no group throws with its name, so a misspelt case fails loudly instead of
  // running against some other group.
  throw std::invalid_argument(std::string(control));
}

// As the user leaves it: exactly one radio button of the group checked.
void Choose(PagesHarness& h, std::string_view radio) {
  // Every radio button of the group is written, the chosen one checked and the rest unchecked, so
  // the direction checked at start is cleared as well.
  for (const GroupRadio& r : GroupOf(radio).radios) h.Check(r.name, r.name == radio);
}

// Distinct from an empty string: kStart leaves the radio buttons as the harness starts them, while
// "" unchecks all of them.
constexpr const char* kStart = nullptr;  // the direction checked at start

// One row of the table: how the group is prepared, one typed text, and every write and error that
// typing must produce.
struct GroupCase {
  const char* what;
  // Three kinds of value: kStart, "" for no button checked (the group then falls back to its first
  // row), or the radio button to choose.
  const char* direction;  // a radio button, or kStart
  // A text of "checked" checks the named control instead of setting its text, as in the "test
  // order" case.
  Texts before;           // set without events
  // Written into the group's own selector before typing. In these rows "0" gives no decimals, "3"
  // three, "6" six and the invalid "x" two.
  const char* selector;   // the group's selector text
  const char* typed;      // the field the user types into, and the text
  const char* text;
  // None of the texts from `before` appear here, so only the writes caused by the typing are
  // counted.
  Writes writes;                // every text written, in order, nested runs included
  // Compared with the message of the FpError the typing throws. Writes made before the throw must
  // still match `writes`.
  const char* error = nullptr;  // the error that ends the run
};

// Worked example from the first row: XL = 2π·f·L = 2π·50·0.1 = 31.4159…, shown as 31.416 with
// selector 3. The Z row gives √(3² + 4²) = 5.000, and the Q row gives 2π·1000·0.001 / 2 = 3.142.
const GroupCase kCases[] = {
    // Reactance, selector ComboBox1Is.
    {"XL", kStart, {{"Edit29", "50"}}, "3", "Edit38", "0.1", {"Edit39=31.416"}},
    {"XL, no decimals", kStart, {{"Edit29", "50"}}, "0", "Edit38", "0.1", {"Edit39=31"}},
    {"XL below 1 has 3 decimals",
     kStart,
     {{"Edit29", "1"}},
     "6",
     "Edit38",
     "0.05",
     {"Edit39=0.314"}},
    {"XL below 1, selector 0", kStart, {{"Edit29", "1"}}, "0", "Edit38", "0.05", {"Edit39=0.314"}},
    {"L", "RadioButton12", {{"Edit39", "100"}}, "3", "Edit29", "50", {"Edit38=0.318"}},
    {"f", "RadioButton10", {{"Edit38", "0.1"}}, "3", "Edit39", "31.416", {"Edit29=50.000"}},
    {"a typed result is overwritten",
     "RadioButton10",
     {{"Edit38", "0.1"}, {"Edit39", "31.416"}},
     "3",
     "Edit29",
     "5",
     {"Edit29=50.000"}},
    {"XL below 1e-17 shows 0", kStart, {{"Edit29", "1e-10"}}, "3", "Edit38", "1e-10", {"Edit39=0"}},
    {"an input of 0 computes nothing", kStart, {{"Edit29", "50"}}, "3", "Edit38", "0", {}},
    {"a negative input computes nothing", kStart, {{"Edit29", "50"}}, "3", "Edit38", "-0.1", {}},
    {"infinite f gives +Inf",
     kStart,
     {{"Edit29", "1e6000"}},
     "3",
     "Edit38",
     "0.1",
     {"Edit39=+Inf"}},
    {"overflow",
     kStart,
     {{"Edit29", "1e3000"}},
     "3",
     "Edit38",
     "1e3000",
     {},
     "Floating point overflow."},
    // The radio buttons are tested XL, L, f: with two checked, L wins over f.
    {"test order",
     "RadioButton10",
     {{"Edit29", "50"}, {"RadioButton12", "checked"}},
     "3",
     "Edit39",
     "100",
     {"Edit38=0.318"}},
    {"none checked: the XL row", "", {{"Edit29", "50"}}, "3", "Edit38", "0.1", {"Edit39=31.416"}},

    // Impedance, selector ComboBox2Ps.
    {"Z", kStart, {{"Edit40", "3"}}, "3", "Edit41", "4", {"Edit42=5.000"}},
    {"R of 0", "RadioButton13", {{"Edit41", "5"}}, "3", "Edit42", "5", {"Edit40=0"}},
    {"R with Z below XL",
     "RadioButton13",
     {{"Edit41", "5"}},
     "3",
     "Edit42",
     "3",
     {},
     "Invalid floating point operation."},
    {"XL with Z below R",
     "RadioButton15",
     {{"Edit40", "5"}},
     "3",
     "Edit42",
     "3",
     {},
     "Invalid floating point operation."},
    {"XL", "RadioButton15", {{"Edit40", "3"}}, "3", "Edit42", "5", {"Edit41=4.000"}},
    {"R of infinite XL and Z",
     "RadioButton13",
     {{"Edit41", "1e6000"}},
     "3",
     "Edit42",
     "1e6000",
     {},
     "Invalid floating point operation."},
    {"none checked: the R row", "", {{"Edit41", "4"}}, "3", "Edit42", "5", {"Edit40=3.000"}},

    // Quality factor, selector ComboBox3Dc.
    {"Q", kStart, {{"Edit43", "1000"}, {"Edit44", "0.001"}}, "3", "Edit46", "2", {"Edit45=3.142"}},
    {"f",
     "RadioButton16",
     {{"Edit44", "0.001"}, {"Edit45", "3.14159265358979"}},
     "3",
     "Edit46",
     "2",
     {"Edit43=1000.000"}},
    {"L",
     "RadioButton18",
     {{"Edit43", "1000"}, {"Edit45", "6.2831853"}},
     "6",
     "Edit46",
     "1",
     {"Edit44=0.001000"}},
    {"R",
     "RadioButton19",
     {{"Edit43", "1000"}, {"Edit44", "0.001"}},
     "1",
     "Edit45",
     "2",
     {"Edit46=3.1"}},
    {"none checked: the f row",
     "",
     {{"Edit44", "0.001"}, {"Edit45", "3.14159265358979"}},
     "3",
     "Edit46",
     "2",
     {"Edit43=1000.000"}},

    // Battery, selector ComboBox1Ak: the run time is cut into hours, minutes, seconds.
    {"T",
     kStart,
     {{"Edit27", "1000"}},
     "3",
     "Edit28",
     "300",
     {"Memo1=3", "Edit36=19", "Edit37=59.4"}},
    {"T of 1.5 hours",
     kStart,
     {{"Edit27", "1500"}},
     "3",
     "Edit28",
     "1000",
     {"Memo1=1", "Edit36=30", "Edit37=0.0"}},
    {"T of a quarter hour",
     kStart,
     {{"Edit27", "250"}},
     "3",
     "Edit28",
     "1000",
     {"Memo1=0", "Edit36=15", "Edit37=0.0"}},
    {"T cut, never rounded",
     kStart,
     {{"Edit27", "29"}},
     "3",
     "Edit28",
     "100",
     {"Memo1=0", "Edit36=17", "Edit37=24.0"}},
    {"a typed hour is overwritten",
     kStart,
     {{"Edit27", "1000"}, {"Edit28", "300"}, {"Memo1", "3"}, {"Edit36", "19"}, {"Edit37", "59.4"}},
     "3",
     "Memo1",
     "7",
     {"Memo1=3"}},
    {"T too long to split",
     kStart,
     {{"Edit27", "1e20"}},
     "3",
     "Edit28",
     "1",
     {},
     "Invalid floating point operation."},
    {"infinite C",
     kStart,
     {{"Edit28", "1"}},
     "3",
     "Edit27",
     "1e6000",
     {},
     "Invalid floating point operation."},
    {"C", "RadioButton4", {{"Memo1", "10"}}, "3", "Edit28", "100", {"Edit27=1000.000"}},
    {"C of a negative current",
     "RadioButton4",
     {{"Memo1", "10"}},
     "3",
     "Edit28",
     "-2.5",
     {"Edit27=-25"}},
    {"C tests nothing",
     "RadioButton4",
     {{"Memo1", "10"}, {"Edit28", "0."}},
     "3",
     "Edit37",
     "0",
     {"Edit27=0"}},
    {"C of minutes and seconds as they stand",
     "RadioButton4",
     {{"Memo1", "1"}, {"Edit36", "-30"}, {"Edit28", "100"}},
     "3",
     "Edit37",
     "1800",
     {"Edit27=100.000"}},
    {"C without a valid selector has 2 decimals",
     "RadioButton4",
     {{"Memo1", "10"}},
     "x",
     "Edit28",
     "100",
     {"Edit27=1000.00"}},
    {"I",
     "RadioButton6",
     {{"Edit27", "1000"}, {"Memo1", "2"}, {"Edit36", "30"}},
     "3",
     "Edit37",
     "0",
     {"Edit28=400.000"}},
    {"I needs a positive run time", "RadioButton6", {{"Edit27", "1000"}}, "3", "Memo1", "-1", {}},
    {"none checked: the T row",
     "",
     {{"Edit27", "1000"}},
     "3",
     "Edit28",
     "300",
     {"Memo1=3", "Edit36=19", "Edit37=59.4"}},

    // Transistor, selector ComboBox2Tr.
    {"Ic", "RadioButton2", {{"Edit32", "1.5"}}, "3", "Edit31", "100", {"Edit30=150.000"}},
    {"Ic, no decimals", "RadioButton2", {{"Edit32", "1.5"}}, "0", "Edit31", "100", {"Edit30=150"}},
    {"Ib below 0.1 has 4 decimals",
     kStart,
     {{"Edit30", "10"}},
     "6",
     "Edit31",
     "200",
     {"Edit32=0.0500"}},
    {"h21e", "RadioButton3", {{"Edit30", "10"}}, "3", "Edit32", "0.05", {"Edit31=200.000"}},
    {"none checked: the Ib row", "", {{"Edit30", "10"}}, "3", "Edit31", "200", {"Edit32=0.0500"}},

    // Capacitive reactance, selector ComboBox3Cn.
    {"Xc", kStart, {{"Edit33", "50"}}, "3", "Edit34", "100", {"Edit35=31.831"}},
    {"f", "RadioButton7", {{"Edit34", "1"}}, "3", "Edit35", "1000", {"Edit33=159.155"}},
    {"C", "RadioButton9", {{"Edit33", "50"}}, "3", "Edit35", "31.831", {"Edit34=100.000"}},
    {"infinite f gives 0", kStart, {{"Edit34", "100"}}, "3", "Edit33", "1e6000", {"Edit35=0"}},
    {"a product of 0 divides by zero",
     kStart,
     {{"Edit34", "1e-3000"}},
     "3",
     "Edit33",
     "1e-3000",
     {},
     "Floating point division by zero."},
    {"none checked: the Xc row", "", {{"Edit33", "50"}}, "3", "Edit34", "100", {"Edit35=31.831"}},
};

// Each case runs on a fresh harness, so no state carries from one row to the next.
TEST(CalculationGroups, EveryDirectionComputesItsResultField) {
  for (const GroupCase& c : kCases) {
    // Failures are tagged with the case name, the typed field and its text, because one test
    // covers every row.
    SCOPED_TRACE(std::string(c.what) + ": " + c.typed + " = " + c.text);
    PagesHarness h;
    // The group comes from the typed field, so the selector and radio buttons used are the ones
    // belonging to that field.
    const CalcGroup& group = GroupOf(c.typed);
    // An empty direction unchecks every radio button, which exercises the row each group computes
    // when none is checked.
    if (c.direction && !*c.direction) {
      for (const GroupRadio& r : group.radios) h.Check(r.name, false);
    } else if (c.direction) {
      Choose(h, c.direction);
    }
    // These values are set before the selector and the typing, so no computation runs until the
    // typed field changes.
    for (const auto& [name, text] : c.before) {
      if (std::strcmp(text, "checked") == 0) {
        h.Check(name);
      } else {
        h.Set({{name, text}});
      }
    }
    // The selector is set last, just before typing, so the result is formatted with the case's
    // selector.
    h.Set({{group.selector, c.selector}});
    try {
      // The `EXPECT_EQ` below is reached only when typing did not throw, so it fails exactly when
      // the row expected an error.
      h.Type(c.typed, c.text);
      EXPECT_EQ(c.error, nullptr) << "no error";
    } catch (const FpError& error) {
      EXPECT_STREQ(error.what(), c.error);
    }
    // Checked after both paths, so a run that ends in an error must also have written exactly what
    // the row lists.
    EXPECT_EQ(h.TakeWrites(), c.writes);
  }
}

// With the maximum-precision switch on, results show 16 decimals. The coil group's result field is
// then cut to at most 26 characters, and results below 1e-17 still show as 0.
TEST(CalculationGroups, MaximumPrecisionShowsSixteenDecimalsCutToTheLadder) {
  struct Case {
    const char *f, *l;
    const char* written;  // into Edit39
  } cases[] = {
      {"50", "0.1", "31.4159265358979324"},
      // 27 characters at 16 decimals, cut to the coil ladder's 26.
      {"1e9", "1", "6283185307.179586480000000"},
      {"1e-10", "1e-10", "0"},  // below 1e-17
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.f);
    PagesHarness h;
    // CheckBox20 is checked with no direction chosen, so the start direction computes XL into
    // Edit39.
    h.Check("CheckBox20");
    h.Set({{"Edit29", c.f}});
    h.Type("Edit38", c.l);
    EXPECT_EQ(h.Text("Edit39"), c.written);
  }
}

// Each clear button writes "0." into only its own group's fields, in a fixed order, and writes no
// computed result afterwards, even though every field holds valid inputs.
TEST(CalculationGroups, ClearResetsOnlyItsOwnGroupAndComputesNothing) {
  const std::pair<const char*, Writes> cases[] = {
      {"Button23", {"Edit29=0.", "Edit38=0.", "Edit39=0."}},
      {"Button25", {"Edit40=0.", "Edit41=0.", "Edit42=0."}},
      {"Button27", {"Edit43=0.", "Edit44=0.", "Edit45=0.", "Edit46=0."}},
      {"Button17", {"Edit27=0.", "Edit28=0.", "Edit36=0.", "Edit37=0.", "Memo1=0."}},
      {"Button19", {"Edit30=0.", "Edit31=0.", "Edit32=0."}},
      {"Button20", {"Edit33=0.", "Edit34=0.", "Edit35=0."}},
  };
  // Covers every field of all six groups, so a clear that touched another group would show up as
  // an extra write.
  const std::vector<std::string> fields = {
      "Edit29", "Edit38", "Edit39", "Edit40", "Edit41", "Edit42", "Edit43",
      "Edit44", "Edit45", "Edit46", "Edit27", "Edit28", "Memo1",  "Edit36",
      "Edit37", "Edit30", "Edit31", "Edit32", "Edit33", "Edit34", "Edit35"};
  for (const auto& [button, writes] : cases) {
    SCOPED_TRACE(button);
    PagesHarness h;
    // Every group holds inputs it would compute from in its start direction.
    for (const std::string& field : fields) h.Set({{field, "2"}});
    // Clicking is the only event in the run, so the writes taken next come from the click alone.
    h.Click(button);
    EXPECT_EQ(h.TakeWrites(), writes);
  }
}

// The standard's π is the nearest extended value to π, and doubling it is exact.
TEST(CalculationGroups, TwoPiIsTheNearestExtendedValue) {
  // Doubling is exact in binary floating point, so this comparison fails only if kTwoPi differs
  // from the nearest Number to π times two.
  EXPECT_EQ(kTwoPi, 2 * std::numbers::pi_v<Number>);
}

}  // namespace
}  // namespace zl
