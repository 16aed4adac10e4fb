// SPDX-FileCopyrightText: 2026 The Zentrolab developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The report of the coil page: its quantities by longer names than the page's captions.
#include "report/page_reports.h"

namespace zl {
namespace {

constexpr std::string_view kInductance = "L (индукт.кат.)";
constexpr std::string_view kReactance = "XL (инд.сопр.)";
constexpr std::string_view kResistance = "R (акт.сопр.)";

}  // namespace

// clang-format off
const GroupReportText kCoilReport{
    .page = kCoilPage,
    .sections = {{
        {
            .modes = {reactance::kF, reactance::kL, reactance::kXL},
            .words = {{.quantity = reactance::kL, .label = kInductance},
                      {.quantity = reactance::kXL, .label = kReactance}},
        },
        {
            .modes = {impedance::kR, impedance::kXL, impedance::kZ},
            .words = {{.quantity = impedance::kR, .label = kResistance},
                      {.quantity = impedance::kXL, .label = kReactance},
                      {.quantity = impedance::kZ, .label = "Z (полн.сопр.)"}},
        },
        {
            .modes = {quality::kF, quality::kL, quality::kQ, quality::kR},
            .words = {{.quantity = quality::kL, .label = kInductance},
                      {.quantity = quality::kQ, .label = "Q (добротн.кат.)"},
                      {.quantity = quality::kR, .label = kResistance}},
        },
    }},
};
// clang-format on

}  // namespace zl
