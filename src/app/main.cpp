#include <QApplication>

#include "app/application_setup.h"
#include "app/pages_dlg.h"

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  zl::PrepareApplication(app);
  zl::TPagesDlg PagesDlg;
  PagesDlg.show();
  return app.exec();
}
