// SPDX-FileCopyrightText: 2026 The Zentrolab developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The result ladders as data: width and decimals of every step, walked by
// FormatResult. The last step (below 1e-17, width 1, no decimals) is common to
// all of them.
#include "fields/format.h"

namespace zl {

// Ohm's law and the combination totals.
const Ladder kStandardLadder = {
    .first = {23, 3},
    .bySelector = {{{27, 0}, {25, 1}, {24, 2}, {23, 3}, {22, 4}, {21, 5}, {20, 6}}},
    .hasBelowOne = false,
    .belowOne = {0, 0},
    .byThreshold =
        {{{22, 4}, {21, 5}, {20, 6}, {19, 7}, {18, 8}, {17, 9}, {16, 10}, {15, 11}, {14, 12}}},
    .maxPrecision = {10, 16},
    .limit = 27,
};

// Element fields of the combination pages: every width 5 below the standard
// ladder, so huge values show fewer significant digits.
const Ladder kElementLadder = {
    .first = {18, 3},
    .bySelector = {{{22, 0}, {20, 1}, {19, 2}, {18, 3}, {17, 4}, {16, 5}, {15, 6}}},
    .hasBelowOne = false,
    .belowOne = {0, 0},
    .byThreshold =
        {{{17, 4}, {16, 5}, {15, 6}, {14, 7}, {13, 8}, {12, 9}, {11, 10}, {10, 11}, {9, 12}}},
    .maxPrecision = {5, 16},
    .limit = 27,
};

// Coil page: a result below 1 restarts from 3 decimals.
const Ladder kCoilLadder = {
    .first = {22, 3},
    .bySelector = {{{26, 0}, {24, 1}, {23, 2}, {22, 3}, {21, 4}, {20, 5}, {19, 6}}},
    .hasBelowOne = true,
    .belowOne = {22, 3},
    .byThreshold =
        {{{21, 4}, {20, 5}, {19, 6}, {18, 7}, {17, 8}, {16, 9}, {15, 10}, {14, 11}, {13, 12}}},
    .maxPrecision = {9, 16},
    .limit = 26,
};

// Battery capacity and current: two decimals unless the selector says otherwise.
const Ladder kBatteryLadder = {
    .first = {19, 2},
    .bySelector = {{{22, 0}, {20, 1}, {19, 2}, {18, 3}, {17, 4}, {16, 5}, {15, 6}}},
    .hasBelowOne = true,
    .belowOne = {18, 3},
    .byThreshold =
        {{{17, 4}, {16, 5}, {15, 6}, {14, 7}, {13, 8}, {12, 9}, {11, 10}, {10, 11}, {9, 12}}},
    .maxPrecision = {5, 16},
    .limit = 22,
};

// Transistor collector and base currents.
const Ladder kTransistorCurrentLadder = {
    .first = {25, 3},
    .bySelector = {{{28, 0}, {27, 1}, {26, 2}, {25, 3}, {24, 4}, {23, 5}, {22, 6}}},
    .hasBelowOne = true,
    .belowOne = {25, 3},
    .byThreshold =
        {{{24, 4}, {23, 5}, {22, 6}, {21, 7}, {20, 8}, {19, 9}, {18, 10}, {17, 11}, {16, 12}}},
    .maxPrecision = {12, 16},
    .limit = 28,
};

// Transistor current gain.
const Ladder kTransistorGainLadder = {
    .first = {15, 3},
    .bySelector = {{{19, 0}, {17, 1}, {16, 2}, {15, 3}, {14, 4}, {13, 5}, {12, 6}}},
    .hasBelowOne = true,
    .belowOne = {15, 3},
    .byThreshold =
        {{{14, 4}, {13, 5}, {12, 6}, {11, 7}, {10, 8}, {9, 9}, {8, 10}, {7, 11}, {6, 12}}},
    .maxPrecision = {2, 16},
    .limit = 28,
};

// Capacitive reactance group.
const Ladder kCapacitorLadder = {
    .first = {22, 3},
    .bySelector = {{{26, 0}, {24, 1}, {23, 2}, {22, 3}, {21, 4}, {20, 5}, {19, 6}}},
    .hasBelowOne = true,
    .belowOne = {22, 3},
    .byThreshold =
        {{{21, 4}, {20, 5}, {19, 6}, {18, 7}, {17, 8}, {16, 9}, {15, 10}, {14, 11}, {13, 12}}},
    .maxPrecision = {9, 16},
    .limit = 26,
};

}  // namespace zl
