// SPDX-FileCopyrightText: 2026 The Zentrolab developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The page of useful calculations: battery run time, transistor current gain
// and capacitive reactance.
#include "calc/group_pages.h"
#include "calc/program_wide.h"

namespace zl {

namespace battery {
namespace {
Number T(const GroupValues& v) { return Div(v[kC], v[kI]); }
Number C(const GroupValues& v) { return Mul(v[kT], v[kI]); }
Number I(const GroupValues& v) { return Div(v[kC], v[kT]); }
}  // namespace
}  // namespace battery

namespace transistor {
namespace {
Number Ic(const GroupValues& v) { return Mul(v[kIb], v[kGain]); }
Number Gain(const GroupValues& v) { return Div(v[kIc], v[kIb]); }
Number Ib(const GroupValues& v) { return Div(v[kIc], v[kGain]); }
}  // namespace
}  // namespace transistor

namespace capacitor {
namespace {
constexpr Number kMicro = 1000000;  // microfarads to farads
Number Xc(const GroupValues& v) { return Div(kMicro, Mul(Mul(kTwoPi, v[kF]), v[kC])); }
Number C(const GroupValues& v) { return Div(kMicro, Mul(Mul(v[kXc], kTwoPi), v[kF])); }
Number F(const GroupValues& v) { return Div(kMicro, Mul(Mul(v[kC], kTwoPi), v[kXc])); }
}  // namespace
}  // namespace capacitor

namespace {

constexpr int kBatteryTypingLimit = 22;
constexpr int kMinutesTypingLimit = 2;
constexpr int kSecondsTypingLimit = 4;
constexpr int kCurrentTypingLimit = 29;
constexpr int kGainTypingLimit = 19;
constexpr int kReactanceTypingLimit = 26;
constexpr std::string_view kMilliamperes = "мА";

}  // namespace

// clang-format off
const GroupPage kUsefulPage{
    .sheet = "TabSheet5",
    .tabCaption = "Полезные расчеты",
    .groups = {{
        {
            .box = "GroupBox1",
            .caption = "Расчет времени работы аккумулятора",
            .place = {3, 0, 422, 76},
            .fields = {
                {.name = "Edit27", .quantity = battery::kC,
                 .place = {52, 14, 108, 21}, .typingLimit = kBatteryTypingLimit,
                 .caption = "C (акум.)", .captionHint = "", .captionX = 4, .unit = "мА*ч"},
                {.name = "Edit28", .quantity = battery::kI,
                 .place = {250, 14, 108, 21}, .typingLimit = kBatteryTypingLimit,
                 .caption = "I (розр.)", .captionHint = "", .captionX = 208, .unit = kMilliamperes},
                {.name = "Memo1", .quantity = battery::kT,
                 .place = {52, 37, 56, 21}, .typingLimit = kBatteryTypingLimit,
                 .caption = "T (раб.)", .captionHint = "", .captionX = 4, .unit = "Ч:",
                 .runTimeHours = true, .spokenName = "Время работы: часы"},
                {.name = "Edit36", .place = {122, 37, 20, 21}, .typingLimit = kMinutesTypingLimit,
                 .caption = "", .captionHint = "", .captionX = 0, .unit = "М:",
                 .spokenName = "Время работы: минуты"},
                {.name = "Edit37", .place = {157, 37, 28, 21}, .typingLimit = kSecondsTypingLimit,
                 .caption = "", .captionHint = "", .captionX = 0, .unit = "С",
                 .spokenName = "Время работы: секунды"},
            },
            // The run time is split into its three fields, not formatted by a ladder.
            .radios = {
                {.name = "RadioButton4", .caption = "Расчет С (аккум.)", .place = {200, 39, 102, 17},
                 .result = battery::kC, .positive = {},
                 .formula = battery::C, .ladder = &kBatteryLadder},
                {.name = "RadioButton5", .caption = "Расчет T", .place = {304, 39, 61, 17},
                 .checkedAtStart = true,
                 .result = battery::kT, .positive = {battery::kC, battery::kI},
                 .formula = battery::T},
                {.name = "RadioButton6", .caption = "Расчет I", .place = {200, 56, 58, 17},
                 .result = battery::kI, .positive = {battery::kC, battery::kT},
                 .formula = battery::I, .ladder = &kBatteryLadder},
            },
            .clearButton = "Button17Click",
            .clearHint = "Очистить пять полей",
            .clearPlace = {390, 37, 28, 22},
            .computeButton = "Button16Click",
            .selector = "ComboBox1Ak",
            .selectorPlace = {.label = "Знаков после точки: С (ак.), І (р.), Т (р.)",
                              .labelHint = kSelectorHint, .labelX = 4, .place = {192, 234, 30, 21}},
            .tested = {battery::kT, battery::kC, battery::kI},
            .byDefault = battery::kT,
        },
        {
            .box = "GroupBox2",
            .caption = "Расчет коэффициента усиления и силы тока транзистора",
            .place = {3, 77, 422, 76},
            .fields = {
                {.name = "Edit30", .quantity = transistor::kIc,
                 .place = {52, 14, 108, 21}, .typingLimit = kCurrentTypingLimit,
                 .caption = "Iкол.", .captionHint = "", .captionX = 4, .unit = kMilliamperes},
                {.name = "Edit31", .quantity = transistor::kGain,
                 .place = {250, 14, 108, 21}, .typingLimit = kGainTypingLimit,
                 .caption = "h21э", .captionHint = "", .captionX = 222, .unit = ""},
                {.name = "Edit32", .quantity = transistor::kIb,
                 .place = {52, 37, 108, 21}, .typingLimit = kCurrentTypingLimit,
                 .caption = "Iбаз.", .captionHint = "", .captionX = 4, .unit = kMilliamperes},
            },
            // The base current is computed when no other direction is chosen; its own
            // button is never tested.
            .radios = {
                {.name = "RadioButton2", .caption = "Расчет Iколлектора", .place = {200, 39, 113, 17},
                 .result = transistor::kIc, .positive = {transistor::kIb, transistor::kGain},
                 .formula = transistor::Ic, .ladder = &kTransistorCurrentLadder},
                {.name = "RadioButton1", .caption = "Расчет Iбазы", .place = {315, 39, 81, 17},
                 .checkedAtStart = true,
                 .result = transistor::kIb, .positive = {transistor::kIc, transistor::kGain},
                 .formula = transistor::Ib, .ladder = &kTransistorCurrentLadder},
                {.name = "RadioButton3", .caption = "Расчет h21э", .place = {200, 56, 77, 17},
                 .result = transistor::kGain, .positive = {transistor::kIc, transistor::kIb},
                 .formula = transistor::Gain, .ladder = &kTransistorGainLadder},
            },
            .clearButton = "Button19Click",
            .clearHint = kClearThreeFieldsHint,
            .clearPlace = {390, 14, 28, 22},
            .computeButton = "Button18Click",
            .selector = "ComboBox2Tr",
            .selectorPlace = {.label = "Ік., h21э, Іб.", .labelX = 232, .place = {290, 234, 30, 21}},
            .tested = {transistor::kIc, transistor::kGain},
            .byDefault = transistor::kIb,
        },
        {
            .box = "GroupBox3",
            .caption = "Расчет емкостного сопротивления конденсатора в цепи переменного тока",
            .place = {3, 154, 422, 76},
            .fields = {
                {.name = "Edit33", .quantity = capacitor::kF,
                 .place = {52, 14, 108, 21}, .typingLimit = kReactanceTypingLimit,
                 .caption = kFrequencyCaption, .captionHint = kFrequencyHint, .captionX = 4, .unit = kHertz},
                {.name = "Edit34", .quantity = capacitor::kC,
                 .place = {250, 14, 108, 21}, .typingLimit = kReactanceTypingLimit,
                 .caption = "C", .captionHint = "", .captionX = 236, .unit = kMicrofarads},
                {.name = "Edit35", .quantity = capacitor::kXc,
                 .place = {52, 37, 108, 21}, .typingLimit = kReactanceTypingLimit,
                 .caption = "Xc", .captionHint = "", .captionX = 4, .unit = kOhms},
            },
            .radios = {
                {.name = "RadioButton7", .caption = kFrequencyDirectionCaption, .place = {200, 39, 82, 17},
                 .result = capacitor::kF, .positive = {capacitor::kC, capacitor::kXc},
                 .formula = capacitor::F, .ladder = &kCapacitorLadder},
                {.name = "RadioButton8", .caption = "Расчет Xc", .place = {284, 39, 65, 17},
                 .checkedAtStart = true,
                 .result = capacitor::kXc, .positive = {capacitor::kF, capacitor::kC},
                 .formula = capacitor::Xc, .ladder = &kCapacitorLadder},
                {.name = "RadioButton9", .caption = "Расчет C", .place = {200, 56, 61, 17},
                 .result = capacitor::kC, .positive = {capacitor::kF, capacitor::kXc},
                 .formula = capacitor::C, .ladder = &kCapacitorLadder},
            },
            .clearButton = "Button20Click",
            .clearHint = kClearThreeFieldsHint,
            .clearPlace = {390, 37, 28, 22},
            .computeButton = "Button21Click",
            .selector = "ComboBox3Cn",
            .selectorPlace = {.label = "f т., С,  Хс", .labelX = 330, .place = {378, 234, 30, 21}},
            .tested = {capacitor::kXc, capacitor::kC, capacitor::kF},
            .byDefault = capacitor::kXc,
        },
    }},
};
// clang-format on

}  // namespace zl
