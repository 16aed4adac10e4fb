// SPDX-FileCopyrightText: 2026 The Zentrolab developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The quantities of each calculation group, in the order of its fields (the run
// time's three fields count as one). Each field says which one it holds; the
// formulas, the directions and the report name quantities by these, and the
// name check holds every field to its place in this order.
#pragma once

namespace zl {

// Coil page.
namespace reactance {
enum Quantity { kF, kL, kXL };
}  // namespace reactance
namespace impedance {
enum Quantity { kR, kXL, kZ };
}  // namespace impedance
namespace quality {
enum Quantity { kF, kL, kQ, kR };
}  // namespace quality

// Page of useful calculations.
namespace battery {
enum Quantity { kC, kI, kT };  // mA·h, mA, hours: C / I gives hours directly
}  // namespace battery
namespace transistor {
enum Quantity { kIc, kGain, kIb };
}  // namespace transistor
namespace capacitor {
enum Quantity { kF, kC, kXc };
}  // namespace capacitor

}  // namespace zl
