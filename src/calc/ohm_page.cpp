// SPDX-FileCopyrightText: 2026 The Zentrolab developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "calc/ohm_page.h"

#include "calc/program_wide.h"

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

std::array<std::string_view, 3> OhmPage::GuardButtons() const {
  return {clearExceptResultButton, clearAllButton, correctButton};
}

std::array<std::string_view, 4> OhmPage::Edits() const {
  return {fields[kU].edit, fields[kI].edit, fields[kR].edit, fields[kP].edit};
}

const OhmPage kOhmPage{
    .sheet = "TabSheet2",
    .tabCaption = "Основные радиотехнические расчеты",
    // clang-format off
    .fields = {{
        {.edit = "Edit12", .place = {16, 7, 172, 21}, .label = "Label23", .labelText = "U",
         .labelX = 5, .labelY = 10, .unitLabel = "Label27", .unitText = "В", .unitX = 191, .unitY = 10},
        {.edit = "Edit13", .place = {16, 31, 172, 21}, .label = "Label24", .labelText = "I",
         .labelX = 8, .labelY = 34, .unitLabel = "Label28", .unitText = "А", .unitX = 191, .unitY = 34},
        {.edit = "Edit14", .place = {222, 7, 172, 21}, .label = "Label25", .labelText = "R",
         .labelX = 211, .labelY = 10, .unitLabel = "Label29", .unitText = kOhms, .unitX = 397, .unitY = 10},
        {.edit = "Edit15", .place = {222, 31, 172, 21}, .label = "Label26", .labelText = "P",
         .labelX = 211, .labelY = 34, .unitLabel = "Label30", .unitText = "Вт", .unitX = 397, .unitY = 33},
    }},
    .modes = {{
        {.box = "CheckBox6Click", .caption = "Вычислить напряжение (U=I*R)", .width = 182, .result = kU,
         .disabled = kP, .formula = UFromIR, .denominator = {}, .clearedExceptResult = {kI, kR, kP}},
        {.box = "CheckBox7Click", .caption = "Вычислить силу тока (I=U/R)", .width = 169, .result = kI,
         .disabled = kP, .formula = IFromUR, .denominator = kR, .clearedExceptResult = {kU, kR, kP},
         .checkedAtStart = true},
        {.box = "CheckBox8Click", .caption = "Вычислить сопротивление (R=U/I)", .width = 197, .result = kR,
         .disabled = kP, .formula = RFromUI, .denominator = kI, .clearedExceptResult = {kI, kU, kP}},
        {.box = "CheckBox9Click", .caption = "Вычислить мощность (P=U*I)", .width = 170, .result = kP,
         .disabled = kR, .formula = PFromUI, .denominator = {}, .clearedExceptResult = {kI, kR, kU}},
        // The four further modes clear the other three fields in the order U, I, R, P.
        {.box = "CheckBox18Click", .caption = "Вычислить P без U (P=I*I*R)", .width = 163, .result = kP,
         .disabled = kU, .formula = PFromIR, .denominator = {}, .clearedExceptResult = {kU, kI, kR}},
        {.box = "CheckBox19Click", .caption = "Вычислить P без I (P=U*U/R)", .width = 169, .result = kP,
         .disabled = kI, .formula = PFromUR, .denominator = kR, .clearedExceptResult = {kU, kI, kR}},
        {.box = "CheckBox11Click", .caption = "Вычислить U через P (U=P/I)", .width = 169, .result = kU,
         .disabled = kR, .formula = UFromPI, .denominator = kI, .clearedExceptResult = {kI, kR, kP}},
        {.box = "CheckBox12Click", .caption = "Вычислить I через P (I=P/U)", .width = 163, .result = kI,
         .disabled = kR, .formula = IFromPU, .denominator = kU, .clearedExceptResult = {kU, kR, kP}},
    }},
    // clang-format on
    .computeButton = "Button6Click",
    .inputLock = "CheckBox10",
    .selectorGroup = "GroupBox8",
    .selectorLabel = "Label98",
    .selectorLabelText = "U, R, I, P:",
    .selector = kPrecisionSelector,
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
    .modeBoxes = {.x = 16, .top = 58, .step = 19},
    .maxPrecisionPlace = {16, 210, 199, 17},
    .inputLockPlace = {16, 229, 196, 17},
    .buttonsX = 223,
    .buttonsTop = 62,
    .selectorGroupPlace = {248, 173, 120, 41},
    .selectorLabelX = 20,
    .selectorLabelY = 18,
    .selectorPlace = {69, 14, 30, 21},
};

}  // namespace zl
