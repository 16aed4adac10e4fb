#include <QApplication>

#include "app/pages_dlg.h"
#include "app/qt_translation.h"

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  zl::InstallQtRussian(app);
  zl::TPagesDlg PagesDlg;
  PagesDlg.show();
  return app.exec();
}
