// Prints how many widgets Zentrolab's window holds once built, as
// findChildren<QWidget*>() counts them; with --types, how many of each class.
#include <QApplication>
#include <QMap>
#include <cstdio>
#include <cstring>

#include "app/pages_dlg.h"

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  const zl::TPagesDlg window;
  const QList<QWidget*> widgets = window.findChildren<QWidget*>();
  if (argc > 1 && std::strcmp(argv[1], "--types") == 0) {
    QMap<QByteArray, int> byClass;
    for (const QWidget* widget : widgets) ++byClass[widget->metaObject()->className()];
    for (auto it = byClass.cbegin(); it != byClass.cend(); ++it) {
      std::printf("%5d %s\n", it.value(), it.key().constData());
    }
  }
  std::printf("%lld\n", static_cast<long long>(widgets.size()));
  return 0;
}
