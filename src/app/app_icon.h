#pragma once

#include <QIcon>

namespace zl {

// The program's icon, drawn once: a resistor on a blue tile.
QIcon AppIcon();

}  // namespace zl
