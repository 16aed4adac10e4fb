// SPDX-FileCopyrightText: 2026 The Zentrolab developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The report of the page of useful calculations.
#include "report/page_reports.h"

namespace zl {

const GroupReportText kUsefulReport{
    .page = kUsefulPage,
    .sections = {{
        {
            .modes =
                {
                    {.radio = "RadioButton5", .text = "Расчет Т (работы):"},
                    {.radio = "RadioButton4", .text = "Расчет С (аккумулятора):"},
                    {.radio = "RadioButton6", .text = "Расчет І (разряда):"},
                },
            .values =
                {
                    {.field = "Edit27", .label = "C(акум.) = ", .unit = " мА*ч"},
                    {.field = "Edit28", .label = "I(розр.) = ", .unit = " мА"},
                    {.field = "Memo1", .label = "T(работы) = ", .unit = " Час:Мин:Сек"},
                },
        },
        {
            .modes =
                {
                    {.radio = "RadioButton1", .text = "Расчет Iбазы:"},
                    {.radio = "RadioButton2", .text = "Расчет Iколлектора:"},
                    {.radio = "RadioButton3", .text = "Расчет h21э:"},
                },
            .values =
                {
                    {.field = "Edit30", .label = "Iкол. = ", .unit = " мА"},
                    {.field = "Edit31", .label = "h21э = ", .unit = ""},
                    {.field = "Edit32", .label = "Iбазы = ", .unit = " мА"},
                },
        },
        {
            .modes =
                {
                    {.radio = "RadioButton8", .text = "Расчет Xc (сопротивления):"},
                    {.radio = "RadioButton7", .text = "Расчет f тока:"},
                    {.radio = "RadioButton9", .text = "Расчет C конденсатора:"},
                },
            .values =
                {
                    {.field = "Edit33", .label = "f тока = ", .unit = " Гц"},
                    {.field = "Edit34", .label = "C = ", .unit = " мкФ"},
                    {.field = "Edit35", .label = "Xc = ", .unit = " Ом"},
                },
        },
    }},
};

}  // namespace zl
