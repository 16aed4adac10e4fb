// SPDX-FileCopyrightText: 2026 The Zentrolab developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "calc/combination_pages.h"

#include <algorithm>

#include "calc/program_wide.h"

namespace zl {

std::string CombinationPage::ElementCaption(int index) const {
  return std::string(symbol) + std::to_string(index);
}

std::string CombinationPage::TotalCaption() const { return std::string(symbol) + "общ"; }

std::array<std::string_view, 11> CombinationPage::AllFields() const {
  std::array<std::string_view, 11> fields;
  std::ranges::copy(elements, fields.begin());
  fields.back() = total;
  return fields;
}

std::array<std::string_view, 10> CombinationPage::FieldsAfterFirst() const {
  std::array<std::string_view, 10> fields;
  std::ranges::copy(elements.begin() + 1, elements.end(), fields.begin());
  fields.back() = total;
  return fields;
}

std::array<std::string_view, 3> CombinationPage::GuardButtons() const {
  return {clearElementsButton, clearRestButton,
          unguarded == Unguarded::kZeroFill ? correctButton : zeroFillButton};
}

const CombinationPage kResistorPage{
    .sheet = "TabSheet1",
    .tabCaption = "Соединение резисторов",
    .symbol = "R",
    .elements = {"Edit1", "Edit2", "Edit3", "Edit4", "Edit5", "Edit6", "Edit7", "Edit8", "Edit9",
                 "Edit10"},
    .total = "Edit11",
    .elementLabels = {"Label1", "Label2", "Label3", "Label4", "Label5", "Label6", "Label7",
                      "Label8", "Label9", "Label10"},
    .totalLabel = "Label11",
    .elementUnitLabels = {"Label13", "Label14", "Label15", "Label16", "Label17", "Label18",
                          "Label19", "Label20", "Label21", "Label22"},
    .totalUnitLabel = "Label12",
    .additiveBox = "CheckBox4Click",
    .additiveCaption = "Последовательное соединение рез.",
    .reciprocalBox = "CheckBox5Click",
    .reciprocalCaption = "Параллельное соединение рез.",
    .firstElementBox = "CheckBox1",
    .firstElementCaption = "Вычислить R1 на основе R2-Rобщ",
    .unitSwitch = "CheckBox3Click",
    // "вичисления" is the program's own spelling, kept as it stands.
    .unitSwitchCaption = "Производить вичисления в кОм-ах",
    .inputLock = "CheckBox2",
    .computeButton = "Button1Click",
    .clearElementsButton = "Button2Click",
    .clearElementsCaption = "Очистить поля R1- R10",
    .clearRestButton = "Button4Click",
    .clearRestCaption = "Очистить поля R2- Rобщ",
    .zeroFillButton = "Button3Click",
    .correctButton = "Button5Click",
    .unguarded = Unguarded::kZeroFill,
    .selector = kPrecisionSelector,
    .baseUnit = kOhms,
    .altUnit = "кОм",
    .checkingDivides = true,
    .totalUnitLabelFirst = true,
    .offsets = {.elementX = 23,
                .elementLabelX = 1,
                .elementUnitX = 163,
                .totalLabelX = 191,
                .totalLabelY = 10,
                .totalUnitX = 395},
};

const CombinationPage kCapacitorPage{
    .sheet = "TabSheet3",
    .tabCaption = "Соединение конденсаторов",
    .symbol = "C",
    .elements = {"Edit16", "Edit17", "Edit18", "Edit19", "Edit20", "Edit21", "Edit22", "Edit23",
                 "Edit24", "Edit25"},
    .total = "Edit26",
    .elementLabels = {"Label42", "Label43", "Label44", "Label45", "Label46", "Label47", "Label48",
                      "Label49", "Label50", "Label51"},
    .totalLabel = "Label52",
    .elementUnitLabels = {"Label31", "Label32", "Label33", "Label34", "Label35", "Label36",
                          "Label37", "Label38", "Label39", "Label40"},
    .totalUnitLabel = "Label41",
    .additiveBox = "CheckBox13Click",
    .additiveCaption = "Параллельное соединение кон.",
    .reciprocalBox = "CheckBox14Click",
    .reciprocalCaption = "Последовательное соединение кон.",
    .firstElementBox = "CheckBox15",
    .firstElementCaption = "Вычислить С1 на основе С2-Собщ",
    .unitSwitch = "CheckBox16Click",
    // "вичисления" is the program's own spelling, kept as it stands.
    .unitSwitchCaption = "Производить вичисления в мкФ-х",
    .inputLock = "CheckBox17",
    .computeButton = "Button11Click",
    .clearElementsButton = "Button12Click",
    .clearElementsCaption = "Очистить поля C1- C10",
    .clearRestButton = "Button13Click",
    .clearRestCaption = "Очистить поля C2- Cобщ",
    .zeroFillButton = "Button14Click",
    .correctButton = "Button15Click",
    .unguarded = Unguarded::kCorrect,
    .selector = kPrecisionSelector,
    .baseUnit = "нФ",
    .altUnit = kMicrofarads,
    .checkingDivides = true,
    .totalUnitLabelFirst = false,
    .offsets = {.elementX = 22,
                .elementLabelX = 1,
                .elementUnitX = 162,
                .totalLabelX = 190,
                .totalLabelY = 10,
                .totalUnitX = 396},
};

const CombinationPage kInductorPage{
    .sheet = "TabSheet4",
    .tabCaption = "Соединение катушек индуктивности",
    .symbol = "L",
    .elements = {"Edit47", "Edit48", "Edit49", "Edit50", "Edit51", "Edit52", "Edit53", "Edit54",
                 "Edit55", "Edit56"},
    .total = "Edit57",
    .elementLabels = {"Label99", "Label100", "Label101", "Label102", "Label103", "Label104",
                      "Label105", "Label106", "Label107", "Label108"},
    .totalLabel = "Label109",
    .elementUnitLabels = {"Label111", "Label112", "Label113", "Label114", "Label115", "Label116",
                          "Label117", "Label118", "Label119", "Label120"},
    .totalUnitLabel = "Label110",
    .additiveBox = "CheckBox21Click",
    .additiveCaption = "Последовательное соединение к.и.",
    .reciprocalBox = "CheckBox22Click",
    .reciprocalCaption = "Параллельное соединение кат. инд.",
    .firstElementBox = "CheckBox23",
    .firstElementCaption = "Вычислить L1 на основе L2-Lобщ",
    .unitSwitch = "CheckBox24Click",
    // "вичисления" is the program's own spelling, kept as it stands.
    .unitSwitchCaption = "Производить вичисления в мГн-ри",
    .inputLock = "CheckBox25",
    .computeButton = "Button28Click",
    .clearElementsButton = "Button29Click",
    .clearElementsCaption = "Очистить поля L1- L10",
    .clearRestButton = "Button30Click",
    .clearRestCaption = "Очистить поля L2- Lобщ",
    .zeroFillButton = "Button31Click",
    .correctButton = "Button32Click",
    .unguarded = Unguarded::kZeroFill,
    .selector = kPrecisionSelector,
    .baseUnit = kHenries,
    .altUnit = "мГн",
    .checkingDivides = false,
    .totalUnitLabelFirst = true,
    .offsets = {.elementX = 23,
                .elementLabelX = 3,
                .elementUnitX = 163,
                .totalLabelX = 191,
                .totalLabelY = 9,
                .totalUnitX = 396},
};

const std::array<const CombinationPage*, 3> kCombinationPages = {&kResistorPage, &kCapacitorPage,
                                                                 &kInductorPage};

}  // namespace zl
