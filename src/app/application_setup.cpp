#include "app/application_setup.h"

#include "app/deferred_icons.h"
#include "app/qt_translation.h"

namespace zl {

void PrepareApplication(QApplication& app) {
  // Wayland links the window to the menu entry (and its icon) by this name.
  QGuiApplication::setDesktopFileName(QStringLiteral("org.zentrolab.Zentrolab"));
  InstallQtRussian(app);
  QApplication::setStyle(DeferringSeldomShownIcons(QApplication::style()));
}

}  // namespace zl
