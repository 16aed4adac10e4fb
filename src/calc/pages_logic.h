// The handlers of the Ohm's law page and the three combination pages, named
// after their controls. The constructor binds each to its controls on the form;
// the window then routes every user edit and click through Form::UserChanged and
// Form::UserClicked. The handlers keep no state: each reads the form afresh.
#pragma once

#include "calc/form.h"

namespace zl {

class PagesLogic {
 public:
  explicit PagesLogic(Form& form);
  PagesLogic(const PagesLogic&) = delete;
  PagesLogic& operator=(const PagesLogic&) = delete;

  // Ohm's law page.
  void Button6Click();  // compute handler, also run by every change of Edit12 to Edit15
  void CheckBox6Click();
  void CheckBox7Click();
  void CheckBox8Click();
  void CheckBox9Click();
  void CheckBox18Click();
  void CheckBox19Click();
  void CheckBox11Click();
  void CheckBox12Click();
  void CheckBox10Click();  // the input lock: only read by Button6Click
  void Button7Click();     // "clear all except the result"
  void Button8Click();     // empty U, I, R, P
  void Button9Click();     // zero-fill
  void Button10Click();    // correct negatives, single pass

  // Compute handlers of the resistor, capacitor and inductor pages, also run by
  // every change of the page's eleven fields.
  void Button1Click();
  void Button11Click();
  void Button28Click();

  // Mode pairs: additive-rule box and reciprocal-rule box.
  void CheckBox4Click();
  void CheckBox5Click();
  void CheckBox13Click();
  void CheckBox14Click();
  void CheckBox21Click();
  void CheckBox22Click();

  // Unit switches.
  void CheckBox3Click();
  void CheckBox16Click();
  void CheckBox24Click();

  // Maintenance: empty elements 1 to 10, empty element 2 to the total, zero-fill,
  // correct negatives (repeated scan).
  void Button2Click();
  void Button4Click();
  void Button3Click();
  void Button5Click();
  void Button12Click();
  void Button13Click();
  void Button14Click();
  void Button15Click();
  void Button29Click();
  void Button30Click();
  void Button31Click();
  void Button32Click();

 private:
  Form& form_;
};

}  // namespace zl
