// SPDX-FileCopyrightText: 2026 The Zentrolab developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The page of useful calculations: battery run time, transistor current gain
// and capacitive reactance.
#include "calc/group_pages.h"
#include "calc/program_wide.h"

namespace zl {
namespace {

namespace battery {
enum { kC, kI, kT };  // mA·h, mA, hours: C / I gives hours directly
Number T(const GroupValues& v) { return Div(v[kC], v[kI]); }
Number C(const GroupValues& v) { return Mul(v[kT], v[kI]); }
Number I(const GroupValues& v) { return Div(v[kC], v[kT]); }
}  // namespace battery

namespace transistor {
enum { kIc, kGain, kIb };
Number Ic(const GroupValues& v) { return Mul(v[kIb], v[kGain]); }
Number Gain(const GroupValues& v) { return Div(v[kIc], v[kIb]); }
Number Ib(const GroupValues& v) { return Div(v[kIc], v[kGain]); }
}  // namespace transistor

namespace capacitor {
enum { kF, kC, kXc };
constexpr Number kMicro = 1000000;  // microfarads to farads
Number Xc(const GroupValues& v) { return Div(kMicro, Mul(Mul(kTwoPi, v[kF]), v[kC])); }
Number C(const GroupValues& v) { return Div(kMicro, Mul(Mul(v[kXc], kTwoPi), v[kF])); }
Number F(const GroupValues& v) { return Div(kMicro, Mul(Mul(v[kC], kTwoPi), v[kXc])); }
}  // namespace capacitor

constexpr int kCurrentTypingLimit = 29;
constexpr int kReactanceTypingLimit = 26;
constexpr std::string_view kMilliamperes = "мА";

}  // namespace

const GroupPage kUsefulPage{
    .sheet = "TabSheet5",
    .tabCaption = "Полезные расчеты",
    .groups = {{
        {
            .box = "GroupBox1",
            .caption = "Расчет времени работы аккумулятора",
            .place = {3, 0, 422, 76},
            .fields =
                {{"Edit27", {52, 14, 108, 21}, 22, "C (акум.)", "", 4, "мА*ч"},
                 {"Edit28", {250, 14, 108, 21}, 22, "I (розр.)", "", 208, kMilliamperes},
                 {"Memo1",
                  {52, 37, 56, 21},
                  22,
                  "T (раб.)",
                  "",
                  4,
                  "Ч:",
                  /*runTimeHours=*/true,
                  "Время работы: часы"},
                 {"Edit36", {122, 37, 20, 21}, 2, "", "", 0, "М:", false, "Время работы: минуты"},
                 {"Edit37", {157, 37, 28, 21}, 4, "", "", 0, "С", false, "Время работы: секунды"}},
            .radios = {{"RadioButton4", "Расчет С (аккум.)", {200, 39, 102, 17}, false},
                       {"RadioButton5", "Расчет T", {304, 39, 61, 17}, true},
                       {"RadioButton6", "Расчет I", {200, 56, 58, 17}, false}},
            .clearButton = "Button17Click",
            .clearHint = "Очистить пять полей",
            .clearPlace = {390, 37, 28, 22},
            .computeButton = "Button16Click",
            .selector = "ComboBox1Ak",
            .selectorPlace = {"Знаков после точки: С (ак.), І (р.), Т (р.)",
                              kSelectorHint,
                              4,
                              {192, 234, 30, 21}},
            .rows = {{"RadioButton5", {battery::kC, battery::kI}, battery::T, battery::kT},
                     {"RadioButton4", {}, battery::C, battery::kC, &kBatteryLadder},
                     {"RadioButton6",
                      {battery::kC, battery::kT},
                      battery::I,
                      battery::kI,
                      &kBatteryLadder}},
            .defaultRow = 0,
        },
        {
            .box = "GroupBox2",
            .caption = "Расчет коэффициента усиления и силы тока транзистора",
            .place = {3, 77, 422, 76},
            .fields =
                {{"Edit30", {52, 14, 108, 21}, kCurrentTypingLimit, "Iкол.", "", 4, kMilliamperes},
                 {"Edit31", {250, 14, 108, 21}, 19, "h21э", "", 222, ""},
                 {"Edit32", {52, 37, 108, 21}, kCurrentTypingLimit, "Iбаз.", "", 4, kMilliamperes}},
            .radios = {{"RadioButton2", "Расчет Iколлектора", {200, 39, 113, 17}, false},
                       {"RadioButton1", "Расчет Iбазы", {315, 39, 81, 17}, true},
                       {"RadioButton3", "Расчет h21э", {200, 56, 77, 17}, false}},
            .clearButton = "Button19Click",
            .clearHint = kClearThreeFieldsHint,
            .clearPlace = {390, 14, 28, 22},
            .computeButton = "Button18Click",
            .selector = "ComboBox2Tr",
            .selectorPlace = {"Ік., h21э, Іб.", "", 232, {290, 234, 30, 21}},
            // The base current row is the default; its own button is never tested.
            .rows = {{"RadioButton2",
                      {transistor::kIb, transistor::kGain},
                      transistor::Ic,
                      transistor::kIc,
                      &kTransistorCurrentLadder},
                     {"RadioButton3",
                      {transistor::kIc, transistor::kIb},
                      transistor::Gain,
                      transistor::kGain,
                      &kTransistorGainLadder},
                     {"",
                      {transistor::kIc, transistor::kGain},
                      transistor::Ib,
                      transistor::kIb,
                      &kTransistorCurrentLadder}},
            .defaultRow = 2,
        },
        {
            .box = "GroupBox3",
            .caption = "Расчет емкостного сопротивления конденсатора в цепи переменного тока",
            .place = {3, 154, 422, 76},
            .fields = {{"Edit33",
                        {52, 14, 108, 21},
                        kReactanceTypingLimit,
                        kFrequencyCaption,
                        kFrequencyHint,
                        4,
                        "Гц"},
                       {"Edit34", {250, 14, 108, 21}, kReactanceTypingLimit, "C", "", 236, "мкФ"},
                       {"Edit35", {52, 37, 108, 21}, kReactanceTypingLimit, "Xc", "", 4, "Ом"}},
            .radios = {{"RadioButton7", "Расчет f тока", {200, 39, 82, 17}, false},
                       {"RadioButton8", "Расчет Xc", {284, 39, 65, 17}, true},
                       {"RadioButton9", "Расчет C", {200, 56, 61, 17}, false}},
            .clearButton = "Button20Click",
            .clearHint = kClearThreeFieldsHint,
            .clearPlace = {390, 37, 28, 22},
            .computeButton = "Button21Click",
            .selector = "ComboBox3Cn",
            .selectorPlace = {"f т., С,  Хс", "", 330, {378, 234, 30, 21}},
            .rows = {{"RadioButton8",
                      {capacitor::kF, capacitor::kC},
                      capacitor::Xc,
                      capacitor::kXc,
                      &kCapacitorLadder},
                     {"RadioButton9",
                      {capacitor::kF, capacitor::kXc},
                      capacitor::C,
                      capacitor::kC,
                      &kCapacitorLadder},
                     {"RadioButton7",
                      {capacitor::kC, capacitor::kXc},
                      capacitor::F,
                      capacitor::kF,
                      &kCapacitorLadder}},
            .defaultRow = 0,
        },
    }},
};

}  // namespace zl
