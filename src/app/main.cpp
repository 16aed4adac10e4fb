#include <QApplication>

#include "app/deferred_icons.h"
#include "app/pages_dlg.h"
#include "app/qt_translation.h"

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  // Wayland links the window to the menu entry (and its icon) by this name.
  QGuiApplication::setDesktopFileName(QStringLiteral("org.zentrolab.Zentrolab"));
  zl::InstallQtRussian(app);
  QApplication::setStyle(zl::DeferringSeldomShownIcons(QApplication::style()));
  zl::TPagesDlg PagesDlg;
  PagesDlg.show();
  return app.exec();
}
