// SPDX-FileCopyrightText: 2026 The Zentrolab developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The coil page: inductive reactance, impedance and quality factor.
#include "calc/group_pages.h"
#include "calc/program_wide.h"

namespace zl {
namespace {

namespace reactance {
enum { kF, kL, kXL };
Number XL(const GroupValues& v) { return Mul(Mul(kTwoPi, v[kF]), v[kL]); }
Number L(const GroupValues& v) { return Div(v[kXL], Mul(kTwoPi, v[kF])); }
Number F(const GroupValues& v) { return Div(v[kXL], Mul(kTwoPi, v[kL])); }
}  // namespace reactance

namespace impedance {
enum { kR, kXL, kZ };
// Each square is formed before the difference; a negative difference is an invalid operation.
Number R(const GroupValues& v) { return Sqrt(Sub(Mul(v[kZ], v[kZ]), Mul(v[kXL], v[kXL]))); }
Number Z(const GroupValues& v) { return Sqrt(Add(Mul(v[kR], v[kR]), Mul(v[kXL], v[kXL]))); }
Number XL(const GroupValues& v) { return Sqrt(Sub(Mul(v[kZ], v[kZ]), Mul(v[kR], v[kR]))); }
}  // namespace impedance

namespace quality {
enum { kF, kL, kQ, kR };
Number F(const GroupValues& v) { return Div(Mul(v[kR], v[kQ]), Mul(kTwoPi, v[kL])); }
Number Q(const GroupValues& v) { return Div(Mul(Mul(kTwoPi, v[kF]), v[kL]), v[kR]); }
Number L(const GroupValues& v) { return Div(Mul(v[kR], v[kQ]), Mul(kTwoPi, v[kF])); }
Number R(const GroupValues& v) { return Div(Mul(Mul(kTwoPi, v[kF]), v[kL]), v[kQ]); }
}  // namespace quality

constexpr int kTypingLimit = 26;
constexpr std::string_view kInductanceHint = "Индуктивность катушки";
constexpr std::string_view kReactanceHint = "Индуктивное сопротивление катушки";
constexpr std::string_view kResistanceHint = "Активное сопротивление катушки";

}  // namespace

// clang-format off
const GroupPage kCoilPage{
    .sheet = "TabSheet6",
    .tabCaption = "Расчеты XL, Z, Q катушки индуктивности",
    .groups = {{
        {
            .box = "GroupBox4",
            .caption = "Расчет индуктивного сопротивления катушки переменному току",
            .place = {3, 1, 422, 62},
            .fields = {
                {.name = "Edit29", .place = {36, 14, 116, 21}, .typingLimit = kTypingLimit,
                 .caption = kFrequencyCaption, .captionHint = kFrequencyHint, .captionX = 4, .unit = "Гц"},
                {.name = "Edit38", .place = {236, 14, 116, 21}, .typingLimit = kTypingLimit,
                 .caption = "L", .captionHint = kInductanceHint, .captionX = 216, .unit = "Гн"},
                {.name = "Edit39", .place = {36, 37, 116, 21}, .typingLimit = kTypingLimit,
                 .caption = "XL", .captionHint = kReactanceHint, .captionX = 4, .unit = "Ом"},
            },
            .radios = {
                {.name = "RadioButton10", .caption = "Расчет f тока", .place = {178, 39, 82, 17}},
                {.name = "RadioButton11", .caption = "Расчет XL", .place = {262, 39, 65, 17},
                 .checkedAtStart = true},
                {.name = "RadioButton12", .caption = "Расчет L", .place = {329, 39, 60, 17}},
            },
            .clearButton = "Button23Click",
            .clearHint = kClearThreeFieldsHint,
            .clearPlace = {390, 37, 28, 22},
            .computeButton = "Button22Click",
            .selector = "ComboBox1Is",
            .selectorPlace = {.label = "f, L, XL:", .labelX = 8, .place = {46, 16, 30, 21}},
            .rows = {
                {.radio = "RadioButton11", .positive = {reactance::kF, reactance::kL},
                 .formula = reactance::XL, .result = reactance::kXL, .ladder = &kCoilLadder},
                {.radio = "RadioButton12", .positive = {reactance::kF, reactance::kXL},
                 .formula = reactance::L, .result = reactance::kL, .ladder = &kCoilLadder},
                {.radio = "RadioButton10", .positive = {reactance::kL, reactance::kXL},
                 .formula = reactance::F, .result = reactance::kF, .ladder = &kCoilLadder},
            },
            .defaultRow = 0,
        },
        {
            .box = "GroupBox5",
            .caption = "Расчет полного сопротивления катушки индуктивности переменному току",
            .place = {3, 64, 422, 62},
            .fields = {
                {.name = "Edit40", .place = {36, 14, 116, 21}, .typingLimit = kTypingLimit,
                 .caption = "R", .captionHint = kResistanceHint, .captionX = 4, .unit = "Ом"},
                {.name = "Edit41", .place = {236, 14, 116, 21}, .typingLimit = kTypingLimit,
                 .caption = "XL", .captionHint = kReactanceHint, .captionX = 216, .unit = "Ом"},
                {.name = "Edit42", .place = {36, 37, 116, 21}, .typingLimit = kTypingLimit,
                 .caption = "Z", .captionHint = "Полное сопротивление катушки", .captionX = 4, .unit = "Ом"},
            },
            .radios = {
                {.name = "RadioButton13", .caption = "Расчет R", .place = {178, 39, 62, 17}},
                {.name = "RadioButton14", .caption = "Расчет Z", .place = {242, 39, 62, 17},
                 .checkedAtStart = true},
                {.name = "RadioButton15", .caption = "Расчет XL", .place = {306, 39, 65, 17}},
            },
            .clearButton = "Button25Click",
            .clearHint = kClearThreeFieldsHint,
            .clearPlace = {390, 37, 28, 22},
            .computeButton = "Button24Click",
            .selector = "ComboBox2Ps",
            .selectorPlace = {.label = "R, XL, Z:", .labelX = 104, .place = {146, 16, 30, 21}},
            .rows = {
                {.radio = "RadioButton13", .positive = {impedance::kXL, impedance::kZ},
                 .formula = impedance::R, .result = impedance::kR, .ladder = &kCoilLadder},
                {.radio = "RadioButton14", .positive = {impedance::kR, impedance::kXL},
                 .formula = impedance::Z, .result = impedance::kZ, .ladder = &kCoilLadder},
                {.radio = "RadioButton15", .positive = {impedance::kR, impedance::kZ},
                 .formula = impedance::XL, .result = impedance::kXL, .ladder = &kCoilLadder},
            },
            .defaultRow = 0,
        },
        {
            .box = "GroupBox6",
            .caption = "Расчет добротности катушки индуктивности в цепи переменного тока",
            .place = {3, 127, 422, 81},
            .fields = {
                {.name = "Edit43", .place = {36, 14, 116, 21}, .typingLimit = kTypingLimit,
                 .caption = kFrequencyCaption, .captionHint = kFrequencyHint, .captionX = 4, .unit = "Гц"},
                {.name = "Edit44", .place = {236, 14, 116, 21}, .typingLimit = kTypingLimit,
                 .caption = "L", .captionHint = kInductanceHint, .captionX = 216, .unit = "Гн"},
                {.name = "Edit45", .place = {36, 37, 116, 21}, .typingLimit = kTypingLimit,
                 .caption = "Q", .captionHint = "Добротность катушки", .captionX = 4, .unit = ""},
                {.name = "Edit46", .place = {236, 37, 116, 21}, .typingLimit = kTypingLimit,
                 .caption = "R", .captionHint = kResistanceHint, .captionX = 216, .unit = "Ом"},
            },
            .radios = {
                {.name = "RadioButton16", .caption = "Расчет f тока", .place = {4, 60, 82, 17}},
                {.name = "RadioButton17", .caption = "Расчет Q", .place = {88, 60, 63, 17},
                 .checkedAtStart = true},
                {.name = "RadioButton18", .caption = "Расчет L", .place = {153, 60, 60, 17}},
                {.name = "RadioButton19", .caption = "Расчет R", .place = {215, 60, 62, 17}},
            },
            .clearButton = "Button27Click",
            .clearHint = "Очистить четыре поля",
            .clearPlace = {390, 58, 28, 22},
            .computeButton = "Button26Click",
            .selector = "ComboBox3Dc",
            .selectorPlace = {.label = "f, L, Q, R:", .labelX = 204, .place = {248, 16, 30, 21}},
            .rows = {
                {.radio = "RadioButton16", .positive = {quality::kL, quality::kQ, quality::kR},
                 .formula = quality::F, .result = quality::kF, .ladder = &kCoilLadder},
                {.radio = "RadioButton17", .positive = {quality::kF, quality::kL, quality::kR},
                 .formula = quality::Q, .result = quality::kQ, .ladder = &kCoilLadder},
                {.radio = "RadioButton18", .positive = {quality::kF, quality::kQ, quality::kR},
                 .formula = quality::L, .result = quality::kL, .ladder = &kCoilLadder},
                {.radio = "RadioButton19", .positive = {quality::kF, quality::kL, quality::kQ},
                 .formula = quality::R, .result = quality::kR, .ladder = &kCoilLadder},
            },
            .defaultRow = 0,
        },
    }},
    .selectorFrame = "GroupBox7",
    .framePlace = {3, 210, 422, 44},
};
// clang-format on

}  // namespace zl
