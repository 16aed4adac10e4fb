// SPDX-FileCopyrightText: 2026 The Zentrolab developers
// SPDX-License-Identifier: GPL-3.0-or-later
// What a screen reader says of the value fields beyond their captions: each
// field's unit. The precision selectors name themselves (precision_selector.h).
#pragma once

class QLabel;
class QWidget;

namespace zl {

// Lets the descriptions below wait until a screen reader listens
// (QAccessible's activation). Part of the application's set-up.
void ListenForScreenReaders();

// Makes `unit`, the unit label beside `field`, part of what is announced of
// the field: its accessible description gives the unit, then the hint, from
// the moment a screen reader listens (QAccessible's activation).
void AnnounceUnit(QLabel& unit, QWidget& field);

// After the program changed a label's text: a unit label passes the new unit
// on to its field (the unit switch of the combination pages).
void LabelTextChanged(QLabel& label);

}  // namespace zl
