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

const GroupPage kCoilPage{
    .sheet = "TabSheet6",
    .tabCaption = "Расчеты XL, Z, Q катушки индуктивности",
    .groups = {{
        {
            .box = "GroupBox4",
            .caption = "Расчет индуктивного сопротивления катушки переменному току",
            .place = {3, 1, 422, 62},
            .fields =
                {{"Edit29",
                  {36, 14, 116, 21},
                  kTypingLimit,
                  kFrequencyCaption,
                  kFrequencyHint,
                  4,
                  "Гц"},
                 {"Edit38", {236, 14, 116, 21}, kTypingLimit, "L", kInductanceHint, 216, "Гн"},
                 {"Edit39", {36, 37, 116, 21}, kTypingLimit, "XL", kReactanceHint, 4, "Ом"}},
            .radios = {{"RadioButton10", "Расчет f тока", {178, 39, 82, 17}, false},
                       {"RadioButton11", "Расчет XL", {262, 39, 65, 17}, true},
                       {"RadioButton12", "Расчет L", {329, 39, 60, 17}, false}},
            .clearButton = "Button23Click",
            .clearHint = kClearThreeFieldsHint,
            .clearPlace = {390, 37, 28, 22},
            .computeButton = "Button22Click",
            .selector = "ComboBox1Is",
            .selectorPlace = {"f, L, XL:", "", 8, {46, 16, 30, 21}},
            .rows = {{"RadioButton11",
                      {reactance::kF, reactance::kL},
                      reactance::XL,
                      reactance::kXL,
                      &kCoilLadder},
                     {"RadioButton12",
                      {reactance::kF, reactance::kXL},
                      reactance::L,
                      reactance::kL,
                      &kCoilLadder},
                     {"RadioButton10",
                      {reactance::kL, reactance::kXL},
                      reactance::F,
                      reactance::kF,
                      &kCoilLadder}},
            .defaultRow = 0,
        },
        {
            .box = "GroupBox5",
            .caption = "Расчет полного сопротивления катушки индуктивности переменному току",
            .place = {3, 64, 422, 62},
            .fields =
                {{"Edit40", {36, 14, 116, 21}, kTypingLimit, "R", kResistanceHint, 4, "Ом"},
                 {"Edit41", {236, 14, 116, 21}, kTypingLimit, "XL", kReactanceHint, 216, "Ом"},
                 {"Edit42",
                  {36, 37, 116, 21},
                  kTypingLimit,
                  "Z",
                  "Полное сопротивление катушки",
                  4,
                  "Ом"}},
            .radios = {{"RadioButton13", "Расчет R", {178, 39, 62, 17}, false},
                       {"RadioButton14", "Расчет Z", {242, 39, 62, 17}, true},
                       {"RadioButton15", "Расчет XL", {306, 39, 65, 17}, false}},
            .clearButton = "Button25Click",
            .clearHint = kClearThreeFieldsHint,
            .clearPlace = {390, 37, 28, 22},
            .computeButton = "Button24Click",
            .selector = "ComboBox2Ps",
            .selectorPlace = {"R, XL, Z:", "", 104, {146, 16, 30, 21}},
            .rows = {{"RadioButton13",
                      {impedance::kXL, impedance::kZ},
                      impedance::R,
                      impedance::kR,
                      &kCoilLadder},
                     {"RadioButton14",
                      {impedance::kR, impedance::kXL},
                      impedance::Z,
                      impedance::kZ,
                      &kCoilLadder},
                     {"RadioButton15",
                      {impedance::kR, impedance::kZ},
                      impedance::XL,
                      impedance::kXL,
                      &kCoilLadder}},
            .defaultRow = 0,
        },
        {
            .box = "GroupBox6",
            .caption = "Расчет добротности катушки индуктивности в цепи переменного тока",
            .place = {3, 127, 422, 81},
            .fields =
                {{"Edit43",
                  {36, 14, 116, 21},
                  kTypingLimit,
                  kFrequencyCaption,
                  kFrequencyHint,
                  4,
                  "Гц"},
                 {"Edit44", {236, 14, 116, 21}, kTypingLimit, "L", kInductanceHint, 216, "Гн"},
                 {"Edit45", {36, 37, 116, 21}, kTypingLimit, "Q", "Добротность катушки", 4, ""},
                 {"Edit46", {236, 37, 116, 21}, kTypingLimit, "R", kResistanceHint, 216, "Ом"}},
            .radios = {{"RadioButton16", "Расчет f тока", {4, 60, 82, 17}, false},
                       {"RadioButton17", "Расчет Q", {88, 60, 63, 17}, true},
                       {"RadioButton18", "Расчет L", {153, 60, 60, 17}, false},
                       {"RadioButton19", "Расчет R", {215, 60, 62, 17}, false}},
            .clearButton = "Button27Click",
            .clearHint = "Очистить четыре поля",
            .clearPlace = {390, 58, 28, 22},
            .computeButton = "Button26Click",
            .selector = "ComboBox3Dc",
            .selectorPlace = {"f, L, Q, R:", "", 204, {248, 16, 30, 21}},
            .rows = {{"RadioButton16",
                      {quality::kL, quality::kQ, quality::kR},
                      quality::F,
                      quality::kF,
                      &kCoilLadder},
                     {"RadioButton17",
                      {quality::kF, quality::kL, quality::kR},
                      quality::Q,
                      quality::kQ,
                      &kCoilLadder},
                     {"RadioButton18",
                      {quality::kF, quality::kQ, quality::kR},
                      quality::L,
                      quality::kL,
                      &kCoilLadder},
                     {"RadioButton19",
                      {quality::kF, quality::kL, quality::kQ},
                      quality::R,
                      quality::kR,
                      &kCoilLadder}},
            .defaultRow = 0,
        },
    }},
    .selectorFrame = "GroupBox7",
    .framePlace = {3, 210, 422, 44},
};

}  // namespace zl
