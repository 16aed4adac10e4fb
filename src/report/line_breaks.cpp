// SPDX-FileCopyrightText: 2026 The Zentrolab developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "report/line_breaks.h"

namespace zl {

std::vector<std::string> Rebreak(const std::vector<std::string>& lines) {
  std::string joined;
  for (const std::string& line : lines) {
    if (&line != &lines.front()) joined += '\r';
    joined += line;
  }

  std::vector<std::string> split(1);
  for (std::size_t i = 0; i < joined.size(); ++i) {
    const char c = joined[i];
    if (c != '\r' && c != '\n') {
      split.back() += c;
      continue;
    }
    if (c == '\r' && i + 1 < joined.size() && joined[i + 1] == '\n') ++i;  // CR LF is one break
    split.emplace_back();
  }
  return split;
}

}  // namespace zl
