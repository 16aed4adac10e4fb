// SPDX-FileCopyrightText: 2026 The Zentrolab developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The colours of a value field: disabled, it takes the button-face colour and
// keeps its text readable on it, in the palette's own tones so that a dark
// desktop theme works as well as a light one.
#pragma once

#include <QColor>
#include <QPalette>

namespace zl {

// The least contrast for readable text (the common guideline for body text).
inline constexpr double kLeastTextContrast = 4.5;

// Contrast of two colours by their relative luminance: 1 (same) to 21 (black on white).
double ContrastRatio(const QColor& a, const QColor& b);

// `preferred` if it is readable on `background`; otherwise the colour nearest
// to it on the way to `fallback` that is (or `fallback` when none is).
QColor ReadableOn(const QColor& background, const QColor& preferred, const QColor& fallback);

// `palette` with a value field's disabled colours: button-face background and
// the palette's grey text, darkened (or lightened) until it reads on that face.
QPalette ValueFieldPalette(QPalette palette);

}  // namespace zl
