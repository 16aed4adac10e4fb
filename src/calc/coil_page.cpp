// SPDX-FileCopyrightText: 2026 The Zentrolab developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The coil page: inductive reactance, impedance and quality factor.
#include "calc/group_pages.h"
#include "calc/program_wide.h"

namespace zl {

namespace reactance {
namespace {
Number XL(const GroupValues& v) { return Mul(Mul(kTwoPi, v[kF]), v[kL]); }
Number L(const GroupValues& v) { return Div(v[kXL], Mul(kTwoPi, v[kF])); }
Number F(const GroupValues& v) { return Div(v[kXL], Mul(kTwoPi, v[kL])); }
}  // namespace
}  // namespace reactance

namespace impedance {
namespace {
// Each square is formed before the difference; a negative difference is an invalid operation.
Number R(const GroupValues& v) { return Sqrt(Sub(Mul(v[kZ], v[kZ]), Mul(v[kXL], v[kXL]))); }
Number Z(const GroupValues& v) { return Sqrt(Add(Mul(v[kR], v[kR]), Mul(v[kXL], v[kXL]))); }
Number XL(const GroupValues& v) { return Sqrt(Sub(Mul(v[kZ], v[kZ]), Mul(v[kR], v[kR]))); }
}  // namespace
}  // namespace impedance

namespace quality {
namespace {
Number F(const GroupValues& v) { return Div(Mul(v[kR], v[kQ]), Mul(kTwoPi, v[kL])); }
Number Q(const GroupValues& v) { return Div(Mul(Mul(kTwoPi, v[kF]), v[kL]), v[kR]); }
Number L(const GroupValues& v) { return Div(Mul(v[kR], v[kQ]), Mul(kTwoPi, v[kF])); }
Number R(const GroupValues& v) { return Div(Mul(Mul(kTwoPi, v[kF]), v[kL]), v[kQ]); }
}  // namespace
}  // namespace quality

namespace {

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
                {.name = "Edit29", .quantity = reactance::kF,
                 .place = {36, 14, 116, 21}, .typingLimit = kTypingLimit,
                 .caption = kFrequencyCaption, .captionHint = kFrequencyHint, .captionX = 4, .unit = kHertz},
                {.name = "Edit38", .quantity = reactance::kL,
                 .place = {236, 14, 116, 21}, .typingLimit = kTypingLimit,
                 .caption = "L", .captionHint = kInductanceHint, .captionX = 216, .unit = kHenries},
                {.name = "Edit39", .quantity = reactance::kXL,
                 .place = {36, 37, 116, 21}, .typingLimit = kTypingLimit,
                 .caption = "XL", .captionHint = kReactanceHint, .captionX = 4, .unit = kOhms},
            },
            .radios = {
                {.name = "RadioButton10", .caption = kFrequencyDirectionCaption, .place = {178, 39, 82, 17},
                 .result = reactance::kF, .positive = {reactance::kL, reactance::kXL},
                 .formula = reactance::F, .ladder = &kCoilLadder},
                {.name = "RadioButton11", .caption = "Расчет XL", .place = {262, 39, 65, 17},
                 .checkedAtStart = true,
                 .result = reactance::kXL, .positive = {reactance::kF, reactance::kL},
                 .formula = reactance::XL, .ladder = &kCoilLadder},
                {.name = "RadioButton12", .caption = "Расчет L", .place = {329, 39, 60, 17},
                 .result = reactance::kL, .positive = {reactance::kF, reactance::kXL},
                 .formula = reactance::L, .ladder = &kCoilLadder},
            },
            .clearButton = "Button23Click",
            .clearHint = kClearThreeFieldsHint,
            .clearPlace = {390, 37, 28, 22},
            .computeButton = "Button22Click",
            .selector = "ComboBox1Is",
            .selectorPlace = {.label = "f, L, XL:", .labelX = 8, .place = {46, 16, 30, 21}},
            .tested = {reactance::kXL, reactance::kL, reactance::kF},
            .byDefault = reactance::kXL,
        },
        {
            .box = "GroupBox5",
            .caption = "Расчет полного сопротивления катушки индуктивности переменному току",
            .place = {3, 64, 422, 62},
            .fields = {
                {.name = "Edit40", .quantity = impedance::kR,
                 .place = {36, 14, 116, 21}, .typingLimit = kTypingLimit,
                 .caption = "R", .captionHint = kResistanceHint, .captionX = 4, .unit = kOhms},
                {.name = "Edit41", .quantity = impedance::kXL,
                 .place = {236, 14, 116, 21}, .typingLimit = kTypingLimit,
                 .caption = "XL", .captionHint = kReactanceHint, .captionX = 216, .unit = kOhms},
                {.name = "Edit42", .quantity = impedance::kZ,
                 .place = {36, 37, 116, 21}, .typingLimit = kTypingLimit,
                 .caption = "Z", .captionHint = "Полное сопротивление катушки", .captionX = 4, .unit = kOhms},
            },
            .radios = {
                {.name = "RadioButton13", .caption = "Расчет R", .place = {178, 39, 62, 17},
                 .result = impedance::kR, .positive = {impedance::kXL, impedance::kZ},
                 .formula = impedance::R, .ladder = &kCoilLadder},
                {.name = "RadioButton14", .caption = "Расчет Z", .place = {242, 39, 62, 17},
                 .checkedAtStart = true,
                 .result = impedance::kZ, .positive = {impedance::kR, impedance::kXL},
                 .formula = impedance::Z, .ladder = &kCoilLadder},
                {.name = "RadioButton15", .caption = "Расчет XL", .place = {306, 39, 65, 17},
                 .result = impedance::kXL, .positive = {impedance::kR, impedance::kZ},
                 .formula = impedance::XL, .ladder = &kCoilLadder},
            },
            .clearButton = "Button25Click",
            .clearHint = kClearThreeFieldsHint,
            .clearPlace = {390, 37, 28, 22},
            .computeButton = "Button24Click",
            .selector = "ComboBox2Ps",
            .selectorPlace = {.label = "R, XL, Z:", .labelX = 104, .place = {146, 16, 30, 21}},
            .tested = {impedance::kR, impedance::kZ, impedance::kXL},
            .byDefault = impedance::kR,
        },
        {
            .box = "GroupBox6",
            .caption = "Расчет добротности катушки индуктивности в цепи переменного тока",
            .place = {3, 127, 422, 81},
            .fields = {
                {.name = "Edit43", .quantity = quality::kF,
                 .place = {36, 14, 116, 21}, .typingLimit = kTypingLimit,
                 .caption = kFrequencyCaption, .captionHint = kFrequencyHint, .captionX = 4, .unit = kHertz},
                {.name = "Edit44", .quantity = quality::kL,
                 .place = {236, 14, 116, 21}, .typingLimit = kTypingLimit,
                 .caption = "L", .captionHint = kInductanceHint, .captionX = 216, .unit = kHenries},
                {.name = "Edit45", .quantity = quality::kQ,
                 .place = {36, 37, 116, 21}, .typingLimit = kTypingLimit,
                 .caption = "Q", .captionHint = "Добротность катушки", .captionX = 4, .unit = ""},
                {.name = "Edit46", .quantity = quality::kR,
                 .place = {236, 37, 116, 21}, .typingLimit = kTypingLimit,
                 .caption = "R", .captionHint = kResistanceHint, .captionX = 216, .unit = kOhms},
            },
            .radios = {
                {.name = "RadioButton16", .caption = kFrequencyDirectionCaption, .place = {4, 60, 82, 17},
                 .result = quality::kF, .positive = {quality::kL, quality::kQ, quality::kR},
                 .formula = quality::F, .ladder = &kCoilLadder},
                {.name = "RadioButton17", .caption = "Расчет Q", .place = {88, 60, 63, 17},
                 .checkedAtStart = true,
                 .result = quality::kQ, .positive = {quality::kF, quality::kL, quality::kR},
                 .formula = quality::Q, .ladder = &kCoilLadder},
                {.name = "RadioButton18", .caption = "Расчет L", .place = {153, 60, 60, 17},
                 .result = quality::kL, .positive = {quality::kF, quality::kQ, quality::kR},
                 .formula = quality::L, .ladder = &kCoilLadder},
                {.name = "RadioButton19", .caption = "Расчет R", .place = {215, 60, 62, 17},
                 .result = quality::kR, .positive = {quality::kF, quality::kL, quality::kQ},
                 .formula = quality::R, .ladder = &kCoilLadder},
            },
            .clearButton = "Button27Click",
            .clearHint = "Очистить четыре поля",
            .clearPlace = {390, 58, 28, 22},
            .computeButton = "Button26Click",
            .selector = "ComboBox3Dc",
            .selectorPlace = {.label = "f, L, Q, R:", .labelX = 204, .place = {248, 16, 30, 21}},
            .tested = {quality::kF, quality::kQ, quality::kL, quality::kR},
            .byDefault = quality::kF,
        },
    }},
    .selectorFrame = "GroupBox7",
    .framePlace = {3, 210, 422, 44},
};
// clang-format on

}  // namespace zl
