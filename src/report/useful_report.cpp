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
                    {"RadioButton5", "Расчет Т (работы):"},
                    {"RadioButton4", "Расчет С (аккумулятора):"},
                    {"RadioButton6", "Расчет І (разряда):"},
                },
            .values =
                {
                    {"Edit27", "C(акум.) = ", " мА*ч"},
                    {"Edit28", "I(розр.) = ", " мА"},
                    {"Memo1", "T(работы) = ", " Час:Мин:Сек"},
                },
        },
        {
            .modes =
                {
                    {"RadioButton1", "Расчет Iбазы:"},
                    {"RadioButton2", "Расчет Iколлектора:"},
                    {"RadioButton3", "Расчет h21э:"},
                },
            .values =
                {
                    {"Edit30", "Iкол. = ", " мА"},
                    {"Edit31", "h21э = ", ""},
                    {"Edit32", "Iбазы = ", " мА"},
                },
        },
        {
            .modes =
                {
                    {"RadioButton8", "Расчет Xc (сопротивления):"},
                    {"RadioButton7", "Расчет f тока:"},
                    {"RadioButton9", "Расчет C конденсатора:"},
                },
            .values =
                {
                    {"Edit33", "f тока = ", " Гц"},
                    {"Edit34", "C = ", " мкФ"},
                    {"Edit35", "Xc = ", " Ом"},
                },
        },
    }},
};

}  // namespace zl
