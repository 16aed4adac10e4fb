// SPDX-FileCopyrightText: 2026 The Zentrolab developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The report of the coil page.
#include "report/page_reports.h"

namespace zl {

const GroupReportText kCoilReport{
    .page = kCoilPage,
    .sections = {{
        {
            .heading = "Расчет индуктивного сопротивления катушки переменному току:",
            .modes =
                {
                    {0, "Расчет f тока:"},           // RadioButton10
                    {2, "Расчет L (индукт.кат.):"},  // RadioButton12
                    {1, "Расчет XL (инд.сопр.):"},   // RadioButton11
                },
            .values =
                {
                    {"f тока = ", " Гц"},
                    {"L (индукт.кат.) = ", " Гн"},
                    {"XL (инд.сопр.) = ", " Ом"},
                },
        },
        {
            .heading = "Расчет полного сопротивления катушки индуктивности переменному току:",
            .modes =
                {
                    {0, "Расчет R (акт.сопр.):"},   // RadioButton13
                    {2, "Расчет XL (инд.сопр.):"},  // RadioButton15
                    {1, "Расчет Z (полн.сопр.):"},  // RadioButton14
                },
            .values =
                {
                    {"R (акт.сопр.) = ", " Ом"},
                    {"XL (инд.сопр.) = ", " Ом"},
                    {"Z (полн.сопр.) = ", " Ом"},
                },
        },
        {
            .heading = "Расчет добротности катушки индуктивности в цепи переменного тока:",
            .modes =
                {
                    {0, "Расчет f тока:"},            // RadioButton16
                    {2, "Расчет L (индукт.кат.):"},   // RadioButton18
                    {1, "Расчет Q (добротн.кат.):"},  // RadioButton17
                    {3, "Расчет R (акт.сопр.):"},     // RadioButton19
                },
            .values =
                {
                    {"f тока = ", " Гц"},
                    {"L (индукт.кат.) = ", " Гн"},
                    {"Q (добротн.кат.) = ", ""},
                    {"R (акт.сопр.) = ", " Ом"},
                },
        },
    }},
};

}  // namespace zl
