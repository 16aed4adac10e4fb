// SPDX-FileCopyrightText: 2026 The Zentrolab developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A value field holds only what the keyboard can type into it: no key types a
// line break, a tab or another control character. Text that arrives another
// way (pasted, dropped, set by an assistive tool) loses them.
#pragma once

#include <QChar>
#include <QString>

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

// Removes the characters no key types from `text`; `cursor` keeps its place
// among those that stay.
inline void DropUntypeable(QString& text, int& cursor) {
  for (int i = static_cast<int>(text.size()) - 1; i >= 0; --i) {
    if (IsTypeable(text[i])) continue;
    text.remove(i, 1);
    if (i < cursor) --cursor;
  }
}

}  // namespace zl
