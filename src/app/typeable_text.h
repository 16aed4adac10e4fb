// SPDX-FileCopyrightText: 2026 The Zentrolab developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A value field holds only what the keyboard can type into it: no key types a
// line break, a tab or another control character. Text that arrives another
// way (pasted, dropped, set by an assistive tool) loses them.
#pragma once

#include <QChar>

namespace zl {

inline bool IsTypeable(QChar c) {
  switch (c.category()) {
    case QChar::Other_Control:
    case QChar::Separator_Line:
    case QChar::Separator_Paragraph:
      return false;
    default:
      return true;
  }
}

}  // namespace zl
