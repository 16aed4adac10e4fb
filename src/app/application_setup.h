// What the program sets up on the application before its window is made.
#pragma once

#include <QApplication>

namespace zl {

// The desktop file name, Qt's Russian texts and the style that makes seldom
// shown icons only when drawn.
void PrepareApplication(QApplication& app);

}  // namespace zl
