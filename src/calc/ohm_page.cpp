#include "calc/ohm_page.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace zl {
namespace {

Number UFromIR(const OhmValues& v) { return Mul(v[kI], v[kR]); }
Number IFromUR(const OhmValues& v) { return Div(v[kU], v[kR]); }
Number RFromUI(const OhmValues& v) { return Div(v[kU], v[kI]); }
Number PFromUI(const OhmValues& v) { return Mul(v[kU], v[kI]); }
Number PFromIR(const OhmValues& v) { return Mul(Mul(v[kI], v[kI]), v[kR]); }
Number PFromUR(const OhmValues& v) { return Div(Mul(v[kU], v[kU]), v[kR]); }
Number UFromPI(const OhmValues& v) { return Div(v[kP], v[kI]); }
Number IFromPU(const OhmValues& v) { return Div(v[kP], v[kU]); }

}  // namespace

const OhmMode& OhmPage::Mode(std::string_view box) const {
  auto it =
      std::find_if(modes.begin(), modes.end(), [&](const OhmMode& m) { return m.box == box; });
  if (it == modes.end()) throw std::invalid_argument("no Ohm's law mode box " + std::string(box));
  return *it;
}

std::array<std::string_view, 4> OhmPage::Edits() const {
  return {fields[kU].edit, fields[kI].edit, fields[kR].edit, fields[kP].edit};
}

const OhmPage kOhmPage{
    .sheet = "TabSheet2",
    .tabCaption = "Основные радиотехнические расчеты",
    .fields = {{
        {"Edit12", "Label23", "U", "Label27", "В"},
        {"Edit13", "Label24", "I", "Label28", "А"},
        {"Edit14", "Label25", "R", "Label29", "Ом"},
        {"Edit15", "Label26", "P", "Label30", "Вт"},
    }},
    .modes = {{
        {"CheckBox6", "Вычислить напряжение (U=I*R)", kU, kP, UFromIR, {}, {kI, kR, kP}},
        {"CheckBox7", "Вычислить силу тока (I=U/R)", kI, kP, IFromUR, kR, {kU, kR, kP}},
        {"CheckBox8", "Вычислить сопротивление (R=U/I)", kR, kP, RFromUI, kI, {kI, kU, kP}},
        {"CheckBox9", "Вычислить мощность (P=U*I)", kP, kR, PFromUI, {}, {kI, kR, kU}},
        // The four further modes clear the other three fields in the order U, I, R, P.
        {"CheckBox18", "Вычислить P без U (P=I*I*R)", kP, kU, PFromIR, {}, {kU, kI, kR}},
        {"CheckBox19", "Вычислить P без I (P=U*U/R)", kP, kI, PFromUR, kR, {kU, kI, kR}},
        {"CheckBox11", "Вычислить U через P (U=P/I)", kU, kR, UFromPI, kI, {kI, kR, kP}},
        {"CheckBox12", "Вычислить I через P (I=P/U)", kI, kR, IFromPU, kU, {kU, kR, kP}},
    }},
    .computeButton = "Button6",
    .inputLock = "CheckBox10",
    .inputLockCaption = kInputLockCaption,
    .maxPrecisionBox = "CheckBox20",
    .maxPrecisionCaption = "Включить максимальную точность",
    .maxPrecisionHint =
        "Включить максимальную точность вывода результата после запятой (влияет на все расчеты в "
        "калькуляторе",
    .selectorGroup = "GroupBox8",
    .selectorGroupCaption = "Знаков после точки:",
    .selectorLabel = "Label98",
    .selectorLabelText = "U, R, I, P:",
    .selector = "ComboBox1or",
    .selectorHint =
        "Округление результата при расчете (также влияет на расчеты параллельного,  "
        "последовательного соединения резисторов, конденсаторов и катушек индуктивности)",
    .clearExceptResultButton = "Button7",
    .clearExceptResultCaption = "Очистить все, кроме результата",
    .clearAllButton = "Button8",
    .clearAllCaption = "Очистить все поля",
    .zeroFillButton = "Button9",
    .correctButton = "Button10",
    .guardButtons = {"Button7", "Button8", "Button10"},
};

}  // namespace zl
