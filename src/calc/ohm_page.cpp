// SPDX-FileCopyrightText: 2026 The Zentrolab developers
// SPDX-License-Identifier: GPL-3.0-or-later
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
  auto it = std::find_if(modes.begin(), modes.end(),
                         [&](const OhmMode& m) { return m.box.Control() == box; });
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
        {"Edit12", {16, 7, 172, 21}, "Label23", "U", 5, 10, "Label27", "В", 191, 10},
        {"Edit13", {16, 31, 172, 21}, "Label24", "I", 8, 34, "Label28", "А", 191, 34},
        {"Edit14", {222, 7, 172, 21}, "Label25", "R", 211, 10, "Label29", "Ом", 397, 10},
        {"Edit15", {222, 31, 172, 21}, "Label26", "P", 211, 34, "Label30", "Вт", 397, 33},
    }},
    // clang-format off
    .modes = {{
        {"CheckBox6Click", "Вычислить напряжение (U=I*R)", 182, kU, kP, UFromIR, {}, {kI, kR, kP}},
        {"CheckBox7Click", "Вычислить силу тока (I=U/R)", 169, kI, kP, IFromUR, kR, {kU, kR, kP}},
        {"CheckBox8Click", "Вычислить сопротивление (R=U/I)", 197, kR, kP, RFromUI, kI, {kI, kU, kP}},
        {"CheckBox9Click", "Вычислить мощность (P=U*I)", 170, kP, kR, PFromUI, {}, {kI, kR, kU}},
        // The four further modes clear the other three fields in the order U, I, R, P.
        {"CheckBox18Click", "Вычислить P без U (P=I*I*R)", 163, kP, kU, PFromIR, {}, {kU, kI, kR}},
        {"CheckBox19Click", "Вычислить P без I (P=U*U/R)", 169, kP, kI, PFromUR, kR, {kU, kI, kR}},
        {"CheckBox11Click", "Вычислить U через P (U=P/I)", 169, kU, kR, UFromPI, kI, {kI, kR, kP}},
        {"CheckBox12Click", "Вычислить I через P (I=P/U)", 163, kI, kR, IFromPU, kU, {kU, kR, kP}},
    }},
    // clang-format on
    .startMode = "CheckBox7",
    .computeButton = "Button6Click",
    .inputLock = "CheckBox10",
    .selectorGroup = "GroupBox8",
    .selectorLabel = "Label98",
    .selectorLabelText = "U, R, I, P:",
    .selector = "ComboBox1or",
    // The two spaces after "параллельного," are the program's own text, kept as they stand.
    .selectorHint =
        "Округление результата при расчете (также влияет на расчеты параллельного,  "
        "последовательного соединения резисторов, конденсаторов и катушек индуктивности)",
    .clearExceptResultButton = "Button7Click",
    .clearExceptResultCaption = "Очистить все, кроме результата",
    .clearAllButton = "Button8Click",
    .clearAllCaption = "Очистить все поля",
    .zeroFillButton = "Button9Click",
    .correctButton = "Button10Click",
    .guardButtons = {"Button7", "Button8", "Button10"},
};

}  // namespace zl
