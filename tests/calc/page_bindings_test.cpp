// SPDX-FileCopyrightText: 2026 The Zentrolab developers
// SPDX-License-Identifier: GPL-3.0-or-later
// How the handlers are bound: which controls start a calculation and which do not.
#include "calc/page_bindings.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "pages_harness.h"

namespace zl {
namespace {

using testing::Names;
using testing::PagesHarness;
using Writes = std::vector<std::string>;

// Every page holds inputs it computes from, and its result field a text it would replace.
void PrepareAllPages(PagesHarness& h) {
  h.Set({{"Edit12", "12"},
         {"Edit14", "4"},  // I = 3.000
         {"Edit1", "100"},
         {"Edit2", "100"},
         {"Edit11", "0."},  // 50.000
         {"Edit16", "100"},
         {"Edit17", "100"},
         {"Edit26", "0."},  // 50.000
         {"Edit47", "100"},
         {"Edit48", "100"},
         {"Edit57", "0."}});  // 50.000
}

TEST(PagesLogic, EveryValueFieldRunsItsPageComputeHandler) {
  struct Page {
    std::vector<std::string> fields;
    const char *result, *text;
  } pages[] = {
      {Names("Edit", 12, 15), "Edit13", "3.000"},
      {Names("Edit", 1, 11), "Edit11", "50.000"},
      {Names("Edit", 16, 26), "Edit26", "50.000"},
      {Names("Edit", 47, 57), "Edit57", "50.000"},
  };
  for (const Page& page : pages) {
    for (const std::string& field : page.fields) {
      SCOPED_TRACE(field);
      PagesHarness h;
      PrepareAllPages(h);
      h.Type(field, h.Text(field));
      EXPECT_EQ(h.TakeWrites(), Writes{std::string(page.result) + "=" + page.text});
    }
  }
}

TEST(PagesLogic, LocksFirstElementBoxesAndModeBoxesComputeNothing) {
  const char* const boxes[] = {"CheckBox10", "CheckBox1",  "CheckBox2",  "CheckBox15",
                               "CheckBox17", "CheckBox23", "CheckBox25", "CheckBox9",
                               "CheckBox4",  "CheckBox13", "CheckBox21"};
  for (const char* box : boxes) {
    SCOPED_TRACE(box);
    PagesHarness h;
    PrepareAllPages(h);
    h.Click(box);
    h.Click(box);
    EXPECT_EQ(h.TakeWrites(), Writes{});
  }
}

}  // namespace
}  // namespace zl
