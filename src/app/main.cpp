#include <QApplication>

#include "app/pages_dlg.h"

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  zl::TPagesDlg PagesDlg;
  PagesDlg.show();
  return app.exec();
}
