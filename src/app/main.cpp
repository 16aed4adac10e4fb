#include <QApplication>

#include "app/application_setup.h"
#include "app/font_config_loader.h"
#include "app/pages_dlg.h"

int main(int argc, char* argv[]) {
  zl::FontConfigLoader fonts;
  QApplication app(argc, argv);
  zl::PrepareApplication(app);
  fonts.Wait();
  zl::TPagesDlg PagesDlg;
  PagesDlg.show();
  return app.exec();
}
