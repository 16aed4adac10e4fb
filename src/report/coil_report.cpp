// SPDX-FileCopyrightText: 2026 The Zentrolab developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The report of the coil page.
#include "report/page_reports.h"

namespace zl {

const GroupReportText kCoilReport{
    .page = kCoilPage,
    .sections = {{
        {
            .modes =
                {
                    {.radio = "RadioButton10", .text = "Расчет f тока:"},
                    {.radio = "RadioButton12", .text = "Расчет L (индукт.кат.):"},
                    {.radio = "RadioButton11", .text = "Расчет XL (инд.сопр.):"},
                },
            .values =
                {
                    {.field = "Edit29", .label = "f тока = ", .unit = " Гц"},
                    {.field = "Edit38", .label = "L (индукт.кат.) = ", .unit = " Гн"},
                    {.field = "Edit39", .label = "XL (инд.сопр.) = ", .unit = " Ом"},
                },
        },
        {
            .modes =
                {
                    {.radio = "RadioButton13", .text = "Расчет R (акт.сопр.):"},
                    {.radio = "RadioButton15", .text = "Расчет XL (инд.сопр.):"},
                    {.radio = "RadioButton14", .text = "Расчет Z (полн.сопр.):"},
                },
            .values =
                {
                    {.field = "Edit40", .label = "R (акт.сопр.) = ", .unit = " Ом"},
                    {.field = "Edit41", .label = "XL (инд.сопр.) = ", .unit = " Ом"},
                    {.field = "Edit42", .label = "Z (полн.сопр.) = ", .unit = " Ом"},
                },
        },
        {
            .modes =
                {
                    {.radio = "RadioButton16", .text = "Расчет f тока:"},
                    {.radio = "RadioButton18", .text = "Расчет L (индукт.кат.):"},
                    {.radio = "RadioButton17", .text = "Расчет Q (добротн.кат.):"},
                    {.radio = "RadioButton19", .text = "Расчет R (акт.сопр.):"},
                },
            .values =
                {
                    {.field = "Edit43", .label = "f тока = ", .unit = " Гц"},
                    {.field = "Edit44", .label = "L (индукт.кат.) = ", .unit = " Гн"},
                    {.field = "Edit45", .label = "Q (добротн.кат.) = ", .unit = ""},
                    {.field = "Edit46", .label = "R (акт.сопр.) = ", .unit = " Ом"},
                },
        },
    }},
};

}  // namespace zl
