// SPDX-FileCopyrightText: 2026 The Zentrolab developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The report of the page of useful calculations.
#include "report/page_reports.h"

namespace zl {

const GroupReportText kUsefulReport{
    .page = kUsefulPage,
    .sections = {{
        {
            .heading = "Расчет времени работы аккумулятора:",
            .modes =
                {
                    {1, "Расчет Т (работы):"},        // RadioButton5
                    {0, "Расчет С (аккумулятора):"},  // RadioButton4
                    {2, "Расчет І (разряда):"},       // RadioButton6
                },
            .values =
                {
                    {"C(акум.) = ", " мА*ч"},
                    {"I(розр.) = ", " мА"},
                    {"T(работы) = ", " Час:Мин:Сек"},
                },
        },
        {
            .heading = "Расчет коэффициента усиления и силы тока транзистора:",
            .modes =
                {
                    {1, "Расчет Iбазы:"},        // RadioButton1
                    {0, "Расчет Iколлектора:"},  // RadioButton2
                    {2, "Расчет h21э:"},         // RadioButton3
                },
            .values =
                {
                    {"Iкол. = ", " мА"},
                    {"h21э = ", ""},
                    {"Iбазы = ", " мА"},
                },
        },
        {
            .heading = "Расчет емкостного сопротивления конденсатора в цепи переменного тока:",
            .modes =
                {
                    {1, "Расчет Xc (сопротивления):"},  // RadioButton8
                    {0, "Расчет f тока:"},              // RadioButton7
                    {2, "Расчет C конденсатора:"},      // RadioButton9
                },
            .values =
                {
                    {"f тока = ", " Гц"},
                    {"C = ", " мкФ"},
                    {"Xc = ", " Ом"},
                },
        },
    }},
};

}  // namespace zl
