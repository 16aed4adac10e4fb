// SPDX-FileCopyrightText: 2026 The Zentrolab developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Creates a page's controls from its description, at the places that
// LayOutPages (page_arrangement.h) found for them.
#pragma once

#include <QRect>
#include <QWidget>
#include <span>

#include "calc/controls.h"

namespace zl {

// Builds the controls on `sheet` in the order given, which is the tab order,
// each at its place.
void BuildControls(QWidget* sheet, const ControlList& controls, std::span<const QRect> places);

}  // namespace zl
