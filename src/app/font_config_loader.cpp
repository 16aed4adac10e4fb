// SPDX-FileCopyrightText: 2026 The Zentrolab developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/font_config_loader.h"

#include <system_error>

#if ZENTROLAB_FONTCONFIG_PRELOAD
#include <fontconfig/fontconfig.h>
#endif

namespace zl {

FontConfigLoader::FontConfigLoader() {
#if ZENTROLAB_FONTCONFIG_PRELOAD
  try {
    reader_ = std::thread([] { FcInit(); });
  } catch (const std::system_error&) {
    // No thread: Qt's first text reads the configuration instead.
  }
#endif
  // Without fontconfig (Windows) there is nothing to read ahead.
}

FontConfigLoader::~FontConfigLoader() { wait(); }

void FontConfigLoader::wait() {
  if (reader_.joinable()) reader_.join();
}

}  // namespace zl
