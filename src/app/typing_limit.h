// SPDX-FileCopyrightText: 2026 The Zentrolab developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The typing limit of a value field applies to typing and pasting only: a text
// may grow up to the limit, or stay as long as a longer text the program wrote.
#pragma once

#include <algorithm>

namespace zl {

// The characters to drop after an edit left a text of `length` characters with
// the cursor at `cursor`: those inserted last, just before the cursor, that do
// not fit. Returns the first of them; nothing is dropped when it equals `cursor`.
inline int FirstExcessCharacter(int length, int cursor, int allowed) {
  return length > allowed ? std::max(0, cursor - (length - allowed)) : cursor;
}

}  // namespace zl
