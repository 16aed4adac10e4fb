// SPDX-FileCopyrightText: 2026 The Zentrolab developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The page descriptions and the form hold UTF-8 texts; the widgets take QString.
#pragma once

#include <QString>
#include <string_view>

namespace zl {

inline QString ToQString(std::string_view utf8) {
  return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

}  // namespace zl
