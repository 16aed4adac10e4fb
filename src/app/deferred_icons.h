// Icons of controls that are seldom shown, made when they are first drawn.
#pragma once

#include <QStyle>

namespace zl {

// `base` (taken over) wrapped so that the menu bar's overflow button gets its
// icon only when it is first drawn. Making that icon reads image files, which
// loads every image plugin Qt has: more than a millisecond at start, for a
// button that shows only when the menus do not fit the bar. Everything else
// is the base style's own.
QStyle* DeferringSeldomShownIcons(QStyle* base);

}  // namespace zl
