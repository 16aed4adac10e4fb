// SPDX-FileCopyrightText: 2026 The Zentrolab developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/font_config_loader.h"

#include <fontconfig/fontconfig.h>

#include <system_error>

namespace zl {

FontConfigLoader::FontConfigLoader() {
  try {
    reader_ = std::thread([] { FcInit(); });
  } catch (const std::system_error&) {
    // No thread: Qt's first text reads the configuration instead.
  }
}

FontConfigLoader::~FontConfigLoader() { Wait(); }

void FontConfigLoader::Wait() {
  if (reader_.joinable()) reader_.join();
}

}  // namespace zl
