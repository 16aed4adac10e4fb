#include "calc/pages_logic.h"

#include <string_view>

#include "calc/combination_logic.h"
#include "calc/combination_pages.h"
#include "calc/maintenance.h"
#include "calc/ohm_logic.h"
#include "calc/ohm_page.h"
#include "calc/unit_switch.h"

namespace zl {
namespace {

using Method = void (PagesLogic::*)();

struct ClickBinding {
  std::string_view control;
  Method handler;
};

// CheckBox1, CheckBox2, CheckBox15, CheckBox17, CheckBox23 and CheckBox25 (first-element
// boxes and input locks) are only read by the compute handlers: they need no handler.
constexpr ClickBinding kClickBindings[] = {
    {"Button6", &PagesLogic::Button6Click},       {"CheckBox6", &PagesLogic::CheckBox6Click},
    {"CheckBox7", &PagesLogic::CheckBox7Click},   {"CheckBox8", &PagesLogic::CheckBox8Click},
    {"CheckBox9", &PagesLogic::CheckBox9Click},   {"CheckBox18", &PagesLogic::CheckBox18Click},
    {"CheckBox19", &PagesLogic::CheckBox19Click}, {"CheckBox11", &PagesLogic::CheckBox11Click},
    {"CheckBox12", &PagesLogic::CheckBox12Click}, {"CheckBox10", &PagesLogic::CheckBox10Click},
    {"Button7", &PagesLogic::Button7Click},       {"Button8", &PagesLogic::Button8Click},
    {"Button9", &PagesLogic::Button9Click},       {"Button10", &PagesLogic::Button10Click},
    {"Button1", &PagesLogic::Button1Click},       {"Button11", &PagesLogic::Button11Click},
    {"Button28", &PagesLogic::Button28Click},     {"CheckBox4", &PagesLogic::CheckBox4Click},
    {"CheckBox5", &PagesLogic::CheckBox5Click},   {"CheckBox13", &PagesLogic::CheckBox13Click},
    {"CheckBox14", &PagesLogic::CheckBox14Click}, {"CheckBox21", &PagesLogic::CheckBox21Click},
    {"CheckBox22", &PagesLogic::CheckBox22Click}, {"CheckBox3", &PagesLogic::CheckBox3Click},
    {"CheckBox16", &PagesLogic::CheckBox16Click}, {"CheckBox24", &PagesLogic::CheckBox24Click},
    {"Button2", &PagesLogic::Button2Click},       {"Button4", &PagesLogic::Button4Click},
    {"Button3", &PagesLogic::Button3Click},       {"Button5", &PagesLogic::Button5Click},
    {"Button12", &PagesLogic::Button12Click},     {"Button13", &PagesLogic::Button13Click},
    {"Button14", &PagesLogic::Button14Click},     {"Button15", &PagesLogic::Button15Click},
    {"Button29", &PagesLogic::Button29Click},     {"Button30", &PagesLogic::Button30Click},
    {"Button31", &PagesLogic::Button31Click},     {"Button32", &PagesLogic::Button32Click},
};

}  // namespace

PagesLogic::PagesLogic(Form& form) : form_(form) {
  for (const ClickBinding& b : kClickBindings) {
    form_.BindClick(b.control, [this, handler = b.handler] { (this->*handler)(); });
  }
  // Auto-calculation: every change of a value field runs its page's compute handler.
  for (std::string_view field : kOhmPage.Edits()) {
    form_.BindChange(field, [this] { Button6Click(); });
  }
  const std::pair<const CombinationPage*, Method> computeHandlers[] = {
      {&kResistorPage, &PagesLogic::Button1Click},
      {&kCapacitorPage, &PagesLogic::Button11Click},
      {&kInductorPage, &PagesLogic::Button28Click},
  };
  for (const auto& [page, handler] : computeHandlers) {
    for (std::string_view field : page->AllFields()) {
      form_.BindChange(field, [this, handler] { (this->*handler)(); });
    }
  }
}

void PagesLogic::Button6Click() { ComputeOhm(form_); }
void PagesLogic::CheckBox6Click() { ClickOhmMode(form_, kOhmPage.Mode("CheckBox6")); }
void PagesLogic::CheckBox7Click() { ClickOhmMode(form_, kOhmPage.Mode("CheckBox7")); }
void PagesLogic::CheckBox8Click() { ClickOhmMode(form_, kOhmPage.Mode("CheckBox8")); }
void PagesLogic::CheckBox9Click() { ClickOhmMode(form_, kOhmPage.Mode("CheckBox9")); }
void PagesLogic::CheckBox18Click() { ClickOhmMode(form_, kOhmPage.Mode("CheckBox18")); }
void PagesLogic::CheckBox19Click() { ClickOhmMode(form_, kOhmPage.Mode("CheckBox19")); }
void PagesLogic::CheckBox11Click() { ClickOhmMode(form_, kOhmPage.Mode("CheckBox11")); }
void PagesLogic::CheckBox12Click() { ClickOhmMode(form_, kOhmPage.Mode("CheckBox12")); }
void PagesLogic::CheckBox10Click() {}
void PagesLogic::Button7Click() { ClearExceptResult(form_); }
void PagesLogic::Button8Click() { EmptyFields(form_, kOhmPage.Edits()); }
void PagesLogic::Button9Click() { ZeroFill(form_, kOhmPage.Edits()); }
void PagesLogic::Button10Click() { CorrectNegativesSinglePass(form_, OhmLadderedFields()); }

void PagesLogic::Button1Click() { ComputeCombination(form_, kResistorPage); }
void PagesLogic::Button11Click() { ComputeCombination(form_, kCapacitorPage); }
void PagesLogic::Button28Click() { ComputeCombination(form_, kInductorPage); }

void PagesLogic::CheckBox4Click() {
  ClickModePair(form_, kResistorPage.additiveBox, kResistorPage.reciprocalBox);
}
void PagesLogic::CheckBox5Click() {
  ClickModePair(form_, kResistorPage.reciprocalBox, kResistorPage.additiveBox);
}
void PagesLogic::CheckBox13Click() {
  ClickModePair(form_, kCapacitorPage.additiveBox, kCapacitorPage.reciprocalBox);
}
void PagesLogic::CheckBox14Click() {
  ClickModePair(form_, kCapacitorPage.reciprocalBox, kCapacitorPage.additiveBox);
}
void PagesLogic::CheckBox21Click() {
  ClickModePair(form_, kInductorPage.additiveBox, kInductorPage.reciprocalBox);
}
void PagesLogic::CheckBox22Click() {
  ClickModePair(form_, kInductorPage.reciprocalBox, kInductorPage.additiveBox);
}

void PagesLogic::CheckBox3Click() { SwitchUnits(form_, kResistorPage); }
void PagesLogic::CheckBox16Click() { SwitchUnits(form_, kCapacitorPage); }
void PagesLogic::CheckBox24Click() { SwitchUnits(form_, kInductorPage); }

void PagesLogic::Button2Click() { EmptyFields(form_, kResistorPage.elements); }
void PagesLogic::Button4Click() { EmptyFields(form_, kResistorPage.FieldsAfterFirst()); }
void PagesLogic::Button3Click() { ZeroFill(form_, kResistorPage.AllFields()); }
void PagesLogic::Button5Click() {
  CorrectNegativesRepeatedScan(form_, LadderedFields(kResistorPage));
}
void PagesLogic::Button12Click() { EmptyFields(form_, kCapacitorPage.elements); }
void PagesLogic::Button13Click() { EmptyFields(form_, kCapacitorPage.FieldsAfterFirst()); }
void PagesLogic::Button14Click() { ZeroFill(form_, kCapacitorPage.AllFields()); }
void PagesLogic::Button15Click() {
  CorrectNegativesRepeatedScan(form_, LadderedFields(kCapacitorPage));
}
void PagesLogic::Button29Click() { EmptyFields(form_, kInductorPage.elements); }
void PagesLogic::Button30Click() { EmptyFields(form_, kInductorPage.FieldsAfterFirst()); }
void PagesLogic::Button31Click() { ZeroFill(form_, kInductorPage.AllFields()); }
void PagesLogic::Button32Click() {
  CorrectNegativesRepeatedScan(form_, LadderedFields(kInductorPage));
}

}  // namespace zl
