// SPDX-FileCopyrightText: 2026 The Zentrolab developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The report of the page of useful calculations.
#include "report/page_reports.h"

namespace zl {

// clang-format off
const GroupReportText kUsefulReport{
    .page = kUsefulPage,
    .sections = {{
        {
            .modes = {battery::kT, battery::kC, battery::kI},
            .words = {{.quantity = battery::kC, .label = "C(акум.)", .mode = "С (аккумулятора)"},
                      {.quantity = battery::kI, .label = "I(розр.)", .mode = "І (разряда)"},
                      {.quantity = battery::kT, .label = "T(работы)", .mode = "Т (работы)", .unit = "Час:Мин:Сек"}},
        },
        {
            .modes = {transistor::kIb, transistor::kIc, transistor::kGain},
            .words = {{.quantity = transistor::kIc, .mode = "Iколлектора"},
                      {.quantity = transistor::kIb, .label = "Iбазы"}},
        },
        {
            .modes = {capacitor::kXc, capacitor::kF, capacitor::kC},
            .words = {{.quantity = capacitor::kC, .mode = "C конденсатора"},
                      {.quantity = capacitor::kXc, .mode = "Xc (сопротивления)"}},
        },
    }},
};
// clang-format on

}  // namespace zl
