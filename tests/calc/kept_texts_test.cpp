// SPDX-FileCopyrightText: 2026 The Zentrolab developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Texts the program writes as they have always stood, slips included: a
// well-meant correction of one of them must fail here.
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "pages/page_table.h"

namespace zl {
namespace {

struct KeptText {
  std::string_view control;
  bool hint;  // the control's hint, else its caption
  std::string_view text;
};

const KeptText kKeptTexts[] = {
    {"CheckBox3", false, "Производить вичисления в кОм-ах"},
    {"CheckBox16", false, "Производить вичисления в мкФ-х"},
    {"CheckBox24", false, "Производить вичисления в мГн-ри"},
    // Two spaces after "параллельного,".
    {"GroupBox8", true,
     "Округление результата при расчете (также влияет на расчеты параллельного,  "
     "последовательного соединения резисторов, конденсаторов и катушек индуктивности)"},
    {"ComboBox1or", true,
     "Округление результата при расчете (также влияет на расчеты параллельного,  "
     "последовательного соединения резисторов, конденсаторов и катушек индуктивности)"},
    // No closing parenthesis.
    {"CheckBox20", true,
     "Включить максимальную точность вывода результата после запятой (влияет на все расчеты в "
     "калькуляторе"},
};

TEST(KeptTexts, StandAsTheProgramHasAlwaysWrittenThem) {
  for (const KeptText& kept : kKeptTexts) {
    SCOPED_TRACE(kept.control);
    int found = 0;
    for (const PageEntry& page : PageTable()) {
      for (const Control& control : page.controls()) {
        if (control.name != kept.control) continue;
        ++found;
        EXPECT_EQ(kept.hint ? control.hint : control.text, kept.text);
      }
    }
    EXPECT_EQ(found, 1) << "no such control";
  }
}

}  // namespace
}  // namespace zl
