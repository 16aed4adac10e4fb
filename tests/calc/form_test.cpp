// SPDX-FileCopyrightText: 2026 The Zentrolab developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "calc/form.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "fake_widgets.h"

namespace zl {
namespace {

using testing::FakeWidgets;

TEST(Form, WriteReplacesOnlyDifferingTextAndRunsTheHandlerNested) {
  FakeWidgets w{"A"};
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
  FakeWidgets w{"Box"};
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
  FakeWidgets w{"Label12"};
  Form form(w);
  form.Write("Label12", "кОм");
  EXPECT_EQ(w.Text("Label12"), "кОм");
  form.UserChanged("Label12");  // no handler bound: nothing happens
}

// During a user event the control it acted on holds the focus for the page
// logic, in the nested runs too, wherever the real focus is (an assistive
// tool's edit moves none); outside one the real focus answers.
TEST(Form, AUserEventsControlHoldsTheFocusThroughItsNestedRuns) {
  FakeWidgets w{"Edit1", "Edit2", "Button1"};
  w.SetFocus("Edit2");
  Form form(w);
  std::vector<std::string> seen;
  auto focused = [&] {
    std::string names;
    for (const char* name : {"Edit1", "Edit2", "Button1"})
      if (form.HasFocus(name)) names += name;
    return names;
  };
  form.BindChange("Edit1", "Button1Click", [&] {
    seen.push_back("Edit1 changed, focus " + focused());
    form.Write("Edit2", "2");
  });
  form.BindChange("Edit2", "Button1Click",
                  [&] { seen.push_back("Edit2 changed, focus " + focused()); });
  form.BindClick("Button1Click", [&] {
    seen.push_back("Button1 clicked, focus " + focused());
    form.Write("Edit1", "1");
  });
  form.UserClicked("Button1");
  form.Write("Edit2", "");
  form.UserChanged("Edit1");
  EXPECT_EQ(seen, (std::vector<std::string>{
                      "Button1 clicked, focus Button1",
                      "Edit1 changed, focus Button1",
                      "Edit2 changed, focus Button1",
                      "Edit2 changed, focus Edit2",  // a write outside any user event
                      "Edit1 changed, focus Edit1",
                      "Edit2 changed, focus Edit1",
                  }));
  EXPECT_TRUE(w.HasFocus("Edit2"));
  EXPECT_EQ(focused(), "Edit2");
}

// An error that ends a user event ends its focus answer with it.
TEST(Form, AUserEventEndedByAnErrorLeavesTheRealFocusAnswering) {
  FakeWidgets w{"Edit1", "Button1"};
  w.SetFocus("Edit1");
  Form form(w);
  form.BindClick("Button1Click", [] { throw std::runtime_error("Floating point overflow."); });
  EXPECT_THROW(form.UserClicked("Button1"), std::runtime_error);
  EXPECT_TRUE(form.HasFocus("Edit1"));
  EXPECT_FALSE(form.HasFocus("Button1"));
}

// The fake refuses a name it does not hold, as the window does, so a typo in a
// page description fails where the name is used.
TEST(Form, ANameThatIsNoControlThrows) {
  FakeWidgets w{"Edit12"};
  Form form(w);
  const std::function<void()> uses[] = {
      [&] { form.Text("Edit21"); },     [&] { form.Write("Edit21", "1"); },
      [&] { form.Checked("Edit21"); },  [&] { form.SetChecked("Edit21", true); },
      [&] { form.HasFocus("Edit21"); }, [&] { form.SetEnabled("Edit21", false); },
  };
  for (const auto& use : uses) {
    try {
      use();
      ADD_FAILURE() << "no error";
    } catch (const std::logic_error& error) {
      EXPECT_STREQ(error.what(), "no control named Edit21");
    }
  }
  EXPECT_EQ(w.TakeWrites(), std::vector<std::string>{});
}

// What the tests alone call on the fake checks the name too, so a test cannot
// plant a control the pages lack: the fake's state has no other way in.
TEST(FakeWidgets, ATestCannotNameAControlThePagesLack) {
  FakeWidgets w{"Button3"};
  const std::function<void()> changes[] = {
      [&] { w.Show("Buton3", "1"); },
      [&] {
        w.CheckOnly({"Button3", "Buton3"});
      },
      [&] { w.SetFocus("Buton3"); },
  };
  for (const auto& change : changes) EXPECT_THROW(change(), std::logic_error);
  EXPECT_FALSE(w.Checked("Button3"));
}

}  // namespace
}  // namespace zl
