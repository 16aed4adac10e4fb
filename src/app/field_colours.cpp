// SPDX-FileCopyrightText: 2026 The Zentrolab developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/field_colours.h"

#include <algorithm>
#include <cmath>

namespace zl {
namespace {

double Linear(double channel) {
  return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
}

double Luminance(const QColor& c) {
  const QColor rgb = c.toRgb();
  return 0.2126 * Linear(rgb.redF()) + 0.7152 * Linear(rgb.greenF()) + 0.0722 * Linear(rgb.blueF());
}

// The colour `step` 256ths of the way from `from` to `to`.
QColor Mix(const QColor& from, const QColor& to, int step) {
  auto channel = [step](int a, int b) { return a + (b - a) * step / 256; };
  return QColor(channel(from.red(), to.red()), channel(from.green(), to.green()),
                channel(from.blue(), to.blue()));
}

}  // namespace

double ContrastRatio(const QColor& a, const QColor& b) {
  const double la = Luminance(a);
  const double lb = Luminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor ReadableOn(const QColor& background, const QColor& preferred, const QColor& fallback) {
  auto readable = [&background](const QColor& c) {
    return ContrastRatio(c, background) >= kLeastTextContrast;
  };
  if (readable(preferred)) return preferred;
  if (!readable(fallback)) return fallback;
  // Halve the way between the last unreadable and the first readable mix.
  int unreadable = 0;
  int enough = 256;
  while (enough - unreadable > 1) {
    const int middle = (unreadable + enough) / 2;
    (readable(Mix(preferred, fallback, middle)) ? enough : unreadable) = middle;
  }
  return Mix(preferred, fallback, enough);
}

QPalette ValueFieldPalette(QPalette palette) {
  const QColor face = palette.color(QPalette::Active, QPalette::Button);
  palette.setColor(QPalette::Disabled, QPalette::Base, face);
  palette.setColor(QPalette::Disabled, QPalette::Text,
                   ReadableOn(face, palette.color(QPalette::Disabled, QPalette::Text),
                              palette.color(QPalette::Active, QPalette::ButtonText)));
  return palette;
}

}  // namespace zl
