// What the program sets up on the application before its window is made.
#pragma once

#include <QApplication>

namespace zl {

// The desktop file name, Qt's Russian texts and the style that draws the
// first window without loading image plugins.
void PrepareApplication(QApplication& app);

}  // namespace zl
