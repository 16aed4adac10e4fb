// Creates a page's controls from its description, at the positions of the
// 96-dpi layout scaled by one factor so that larger fonts never clip a caption.
#pragma once

#include <QFont>
#include <QString>
#include <QWidget>
#include <span>
#include <string_view>

#include "calc/sheet.h"

namespace zl {

QString Q(std::string_view utf8);

// Builds the controls on `page` in the order given, which is the tab order.
void BuildSheet(QWidget* page, const Sheet& sheet, double scale);

// The factor that lets this font's captions fit the room the sheets give them (at least 1).
double LayoutScale(const QFont& font, std::span<const Sheet> sheets);

}  // namespace zl
