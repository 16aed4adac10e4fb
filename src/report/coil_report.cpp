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
                    {"RadioButton10", "Расчет f тока:"},
                    {"RadioButton12", "Расчет L (индукт.кат.):"},
                    {"RadioButton11", "Расчет XL (инд.сопр.):"},
                },
            .values =
                {
                    {"Edit29", "f тока = ", " Гц"},
                    {"Edit38", "L (индукт.кат.) = ", " Гн"},
                    {"Edit39", "XL (инд.сопр.) = ", " Ом"},
                },
        },
        {
            .modes =
                {
                    {"RadioButton13", "Расчет R (акт.сопр.):"},
                    {"RadioButton15", "Расчет XL (инд.сопр.):"},
                    {"RadioButton14", "Расчет Z (полн.сопр.):"},
                },
            .values =
                {
                    {"Edit40", "R (акт.сопр.) = ", " Ом"},
                    {"Edit41", "XL (инд.сопр.) = ", " Ом"},
                    {"Edit42", "Z (полн.сопр.) = ", " Ом"},
                },
        },
        {
            .modes =
                {
                    {"RadioButton16", "Расчет f тока:"},
                    {"RadioButton18", "Расчет L (индукт.кат.):"},
                    {"RadioButton17", "Расчет Q (добротн.кат.):"},
                    {"RadioButton19", "Расчет R (акт.сопр.):"},
                },
            .values =
                {
                    {"Edit43", "f тока = ", " Гц"},
                    {"Edit44", "L (индукт.кат.) = ", " Гн"},
                    {"Edit45", "Q (добротн.кат.) = ", ""},
                    {"Edit46", "R (акт.сопр.) = ", " Ом"},
                },
        },
    }},
};

}  // namespace zl
