// SPDX-FileCopyrightText: 2026 The Zentrolab developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Controls and texts that serve every page: the maximum-precision switch, the
// hint and start text of every value field, and captions several pages share.
#pragma once

#include <string_view>

namespace zl {

// One switch for the whole program; it stands on the Ohm's law page.
inline constexpr std::string_view kMaxPrecisionBox = "CheckBox20";
// The precision selector of the Ohm's law page, which the three combination
// pages' results follow too.
inline constexpr std::string_view kPrecisionSelector = "ComboBox1or";
inline constexpr std::string_view kMaxPrecisionCaption = "Включить максимальную точность";
// The parenthesis left open is the program's own text, kept as it stands.
inline constexpr std::string_view kMaxPrecisionHint =
    "Включить максимальную точность вывода результата после запятой (влияет на все расчеты в "
    "калькуляторе";

inline constexpr std::string_view kValueFieldHint =
    "Для быстрого ввода значений используйте клавишу Tab";
inline constexpr std::string_view kInitialFieldText = "0.";

inline constexpr std::string_view kComputeCaption = "Вычислить";
inline constexpr std::string_view kInputLockCaption = "Отключить вычисление при вводе";
inline constexpr std::string_view kZeroFillCaption = "Заполнить всё нулями";
inline constexpr std::string_view kCorrectCaption = "Исправить отрицательные числа";
inline constexpr std::string_view kDecimalsCaption = "Знаков после точки:";
inline constexpr std::string_view kSelectorHint = "Округление результата при расчете";
inline constexpr std::string_view kSelectorStartText = "3";

// Units more than one page writes.
inline constexpr std::string_view kOhms = "Ом";
inline constexpr std::string_view kHertz = "Гц";
inline constexpr std::string_view kHenries = "Гн";
inline constexpr std::string_view kMicrofarads = "мкФ";

// The coil page and the page of useful calculations.
inline constexpr std::string_view kFrequencyCaption = "f тока";
inline constexpr std::string_view kFrequencyHint = "Частота переменного тока";
inline constexpr std::string_view kFrequencyDirectionCaption = "Расчет f тока";
inline constexpr std::string_view kClearThreeFieldsHint = "Очистить три поля";

}  // namespace zl
