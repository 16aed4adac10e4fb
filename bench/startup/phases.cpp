// SPDX-FileCopyrightText: 2026 The Zentrolab developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Where the start-up time goes, inside the process: the CPU time (all threads)
// the process has used when main is entered, when the application is set up
// (for Zentrolab: with the font configuration read alongside, as its main does),
// when the window is built, when show() has sent the map request, and when
// the first paint is done. Prints the five figures in ms and exits.
//   startup_phases zentrolab
//   startup_phases floor WIDGETS
#include <QApplication>
#include <QTimer>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <memory>
#include <optional>

#include "app/application_setup.h"
#include "app/font_config_loader.h"
#include "app/pages_dlg.h"
#include "floor_window.h"

namespace {

double CpuMs() {
  timespec t{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

// Notes the time once the first batch of paint events has been handled.
class FirstPaint : public QObject {
 public:
  double doneAt = 0;

  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Paint && !seen_) {
      seen_ = true;
      // Queued: runs when the event loop is back, after the whole window is painted.
      QTimer::singleShot(0, [this] {
        doneAt = CpuMs();
        QCoreApplication::quit();
      });
    }
    return false;
  }

 private:
  bool seen_ = false;
};

}  // namespace

int main(int argc, char* argv[]) {
  const double entered = CpuMs();
  const bool ours = argc > 1 && std::strcmp(argv[1], "zentrolab") == 0;
  std::optional<zl::FontConfigLoader> fonts;  // as the program's main does
  if (ours) fonts.emplace();
  QApplication app(argc, argv);
  if (ours) zl::PrepareApplication(app, *fonts);
  const double prepared = CpuMs();

  std::unique_ptr<QMainWindow> window;
  if (ours) {
    window = std::make_unique<zl::TPagesDlg>();
  } else {
    window = std::make_unique<QMainWindow>();
    BuildFloorWindow(*window, argc > 2 ? std::atoi(argv[2]) : 230);
  }
  const double built = CpuMs();

  FirstPaint paint;
  app.installEventFilter(&paint);
  window->show();
  const double shown = CpuMs();
  app.exec();
  std::printf("%.2f %.2f %.2f %.2f %.2f\n", entered, prepared, built, shown, paint.doneAt);
  std::fflush(stdout);
  // Tearing the window down is no part of starting: left out of any count.
  std::_Exit(0);
}
