// SPDX-FileCopyrightText: 2026 The Zentrolab developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Which line each mode control names, which one wins when several are checked,
// and how line breaks inside a line split it.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "pages_harness.h"
#include "report/line_breaks.h"
#include "report/page_reports.h"

namespace zl {
namespace {

using testing::PagesHarness;
using Lines = std::vector<std::string>;

// The mode controls that share a line of the report with `control`.
std::vector<std::string> Siblings(std::string_view control) {
  for (const GroupPage* page : {&kCoilPage, &kUsefulPage}) {
    for (const CalcGroup& group : page->groups) {
      std::vector<std::string> names;
      for (const GroupRadio& radio : group.radios) names.emplace_back(radio.name);
      if (std::ranges::find(names, control) != names.end()) return names;
    }
  }
  std::vector<std::string> boxes;
  for (const OhmMode& mode : kOhmPage.modes) boxes.emplace_back(mode.box.Control());
  return boxes;
}

// Only the given controls of their mode line checked.
void CheckOnly(PagesHarness& h, const std::vector<std::string>& checked) {
  for (const std::string& control : checked) {
    for (const std::string& sibling : Siblings(control)) h.Check(sibling, false);
  }
  for (const std::string& control : checked) h.Check(control);
}

Report ReportOf(const PagesHarness& h, std::string_view control) {
  if (h.widgets.Kind(control) == ControlKind::kCheckBox) return BuildReport(kOhmReport);
  for (const CalcGroup& group : kCoilPage.groups) {
    for (const GroupRadio& radio : group.radios) {
      if (radio.name == control) return BuildReport(kCoilReport);
    }
  }
  return BuildReport(kUsefulReport);
}

struct ModeCase {
  std::vector<std::string> checked;
  std::size_t line;  // 0-based
  const char* text;
};

const ModeCase kModeCases[] = {
    {{"CheckBox6"}, 0, "Вычислить напряжение (U=I*R):"},
    {{"CheckBox7"}, 0, "Вычислить силу тока (I=U/R):"},
    {{"CheckBox8"}, 0, "Вычислить сопротивление (R=U/I):"},
    {{"CheckBox9"}, 0, "Вычислить мощность (P=U*I):"},
    {{"CheckBox11"}, 0, "Вычислить U через P (U=P/I):"},
    {{"CheckBox12"}, 0, "Вычислить I через P (I=P/U):"},
    {{"CheckBox18"}, 0, "Вычислить P без U (P=I*I*R):"},
    {{"CheckBox19"}, 0, "Вычислить P без I (P=U*U/R):"},
    {{"RadioButton5"}, 1, "Расчет Т (работы):"},
    {{"RadioButton4"}, 1, "Расчет С (аккумулятора):"},
    {{"RadioButton6"}, 1, "Расчет І (разряда):"},
    {{"RadioButton1"}, 7, "Расчет Iбазы:"},
    {{"RadioButton2"}, 7, "Расчет Iколлектора:"},
    {{"RadioButton3"}, 7, "Расчет h21э:"},
    {{"RadioButton8"}, 13, "Расчет Xc (сопротивления):"},
    {{"RadioButton7"}, 13, "Расчет f тока:"},
    {{"RadioButton9"}, 13, "Расчет C конденсатора:"},
    {{"RadioButton10"}, 1, "Расчет f тока:"},
    {{"RadioButton12"}, 1, "Расчет L (индукт.кат.):"},
    {{"RadioButton11"}, 1, "Расчет XL (инд.сопр.):"},
    {{"RadioButton13"}, 7, "Расчет R (акт.сопр.):"},
    {{"RadioButton15"}, 7, "Расчет XL (инд.сопр.):"},
    {{"RadioButton14"}, 7, "Расчет Z (полн.сопр.):"},
    {{"RadioButton16"}, 13, "Расчет f тока:"},
    {{"RadioButton18"}, 13, "Расчет L (индукт.кат.):"},
    {{"RadioButton17"}, 13, "Расчет Q (добротн.кат.):"},
    {{"RadioButton19"}, 13, "Расчет R (акт.сопр.):"},
    // Several checked: the last one in the order the report tests them wins,
    // which is not the order the page evaluates or shows them in.
    {{"CheckBox11", "CheckBox18"}, 0, "Вычислить P без U (P=I*I*R):"},
    {{"CheckBox6", "CheckBox19"}, 0, "Вычислить P без I (P=U*U/R):"},
    {{"RadioButton4", "RadioButton5"}, 1, "Расчет С (аккумулятора):"},
    {{"RadioButton1", "RadioButton2"}, 7, "Расчет Iколлектора:"},
    {{"RadioButton8", "RadioButton7"}, 13, "Расчет f тока:"},
    {{"RadioButton11", "RadioButton12"}, 1, "Расчет XL (инд.сопр.):"},
    {{"RadioButton14", "RadioButton15"}, 7, "Расчет Z (полн.сопр.):"},
    {{"RadioButton17", "RadioButton18", "RadioButton16"}, 13, "Расчет Q (добротн.кат.):"},
};

TEST(ReportLines, EachModeControlNamesItsLine) {
  for (const ModeCase& c : kModeCases) {
    SCOPED_TRACE(c.checked.front() + (c.checked.size() > 1 ? " and others" : ""));
    PagesHarness h;
    CheckOnly(h, c.checked);
    const Lines lines = ReportLines(ReportOf(h, c.checked.front()), h.form);
    ASSERT_GT(lines.size(), c.line);
    EXPECT_EQ(lines[c.line], c.text);
  }
}

struct BreakCase {
  Lines lines;
  Lines split;
};

const BreakCase kBreakCases[] = {
    {{"a", "b"}, {"a", "b"}},         {{"", "b", ""}, {"", "b", ""}},
    {{"a\r\nb"}, {"a", "b"}},         {{"a\rb"}, {"a", "b"}},
    {{"a\nb", "c"}, {"a", "b", "c"}}, {{"a\n\rb"}, {"a", "", "b"}},
    {{"a\r\n\r\nb"}, {"a", "", "b"}}, {{"a\r", "b"}, {"a", "", "b"}},
};

TEST(ReportLines, LineBreaksInsideALineSplitIt) {
  for (const BreakCase& c : kBreakCases) EXPECT_EQ(Rebreak(c.lines), c.split);
}

}  // namespace
}  // namespace zl
