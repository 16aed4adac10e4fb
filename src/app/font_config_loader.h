// SPDX-FileCopyrightText: 2026 The Zentrolab developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Fontconfig reads its configuration (dozens of XML files) the first time any
// text is measured: the largest single cost of starting. Nothing before the
// window needs it, so a second thread reads it while the application connects
// to the display.
//
// A preload and nothing more: the thread calls fontconfig alone, touches no Qt
// object, never sees an event, and is joined before the window is built. The
// program is the same without it; Qt then reads the configuration itself at
// the first text, a little later.
#pragma once

#include <thread>

namespace zl {

class FontConfigLoader {
 public:
  // Starts reading; without a thread to spare, Qt reads it itself when first
  // needed, as it would anyway.
  FontConfigLoader();
  ~FontConfigLoader();
  FontConfigLoader(const FontConfigLoader&) = delete;
  FontConfigLoader& operator=(const FontConfigLoader&) = delete;

  // Waits until the configuration is read. Call it before the first text is
  // measured: were Qt to start while this thread still reads, both would read
  // it in full (fontconfig keeps the first and drops the other).
  void wait();

 private:
  std::thread reader_;
};

}  // namespace zl
