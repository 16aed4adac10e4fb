// SPDX-FileCopyrightText: 2026 The Zentrolab developers
// SPDX-License-Identifier: GPL-3.0-or-later
// What a screen reader says of the controls beyond their captions: each
// value field's unit, and each precision selector by its caption label
// rather than by its value.
#pragma once

class QComboBox;
class QLabel;
class QWidget;

namespace zl {

// Makes `unit`, the unit label beside `field`, part of what is announced of
// the field: its accessible description gives the unit, then the hint, from
// the moment a screen reader listens (QAccessible's activation).
void AnnounceUnit(QLabel& unit, QWidget& field);

// After the program changed a label's text: a unit label passes the new unit
// on to its field (the unit switch of the combination pages).
void LabelTextChanged(QLabel& label);

// Makes the accessibility tree name precision selectors by their caption
// label. Qt names an editable drop-down by its value on Linux ("3" for each
// of three selectors); the label stays linked as well.
void NameSelectorsByTheirLabels();

// Gives the text field inside an editable `selector` the selector's name, so
// that it is not announced nameless.
void NameSelectorText(QComboBox& selector);

}  // namespace zl
