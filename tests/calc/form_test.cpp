// SPDX-FileCopyrightText: 2026 The Zentrolab developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "calc/form.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "fake_widgets.h"

namespace zl {
namespace {

using testing::FakeWidgets;

TEST(Form, WriteReplacesOnlyDifferingTextAndRunsTheHandlerNested) {
  FakeWidgets w;
  Form form(w);
  std::vector<std::string> log;
  form.BindChange("A", "Button1Click", [&] {
    log.push_back("A:" + form.Text("A"));
    form.Write("A", "fixed");  // the nested run writes the same text: no further run
  });
  form.Write("A", "typed");
  EXPECT_EQ(log, (std::vector<std::string>{"A:typed", "A:fixed"}));
  EXPECT_EQ(w.Text("A"), "fixed");
  log.clear();
  form.Write("A", "fixed");
  EXPECT_TRUE(log.empty());
}

TEST(Form, CheckStateChangesRunTheClickHandlerOnlyOnRealChange) {
  FakeWidgets w;
  Form form(w);
  int clicks = 0;
  form.BindClick("BoxClick", [&] { ++clicks; });
  form.SetChecked("Box", false);
  EXPECT_EQ(clicks, 0);
  form.SetChecked("Box", true);
  form.SetChecked("Box", true);
  EXPECT_EQ(clicks, 1);
  EXPECT_TRUE(form.Checked("Box"));
}

TEST(Form, AControlRunsOneHandlerPerEvent) {
  FakeWidgets w;
  Form form(w);
  form.BindChange("Edit40", "Button24Click", [] {});
  form.BindClick("Edit40Click", [] {});  // another event of the same control
  try {
    form.BindChange("Edit40", "Button22Click", [] {});
    FAIL() << "a second change handler was bound";
  } catch (const std::logic_error& error) {
    EXPECT_STREQ(error.what(), "Edit40 runs Button24Click already, not also Button22Click");
  }
  EXPECT_THROW(form.BindClick("Edit40Click", [] {}), std::logic_error);
}

TEST(Form, WritesToControlsWithoutHandlersStillLand) {
  FakeWidgets w;
  Form form(w);
  form.Write("Label12", "кОм");
  EXPECT_EQ(w.Text("Label12"), "кОм");
  form.UserChanged("Label12");  // no handler bound: nothing happens
}

}  // namespace
}  // namespace zl
