// SPDX-FileCopyrightText: 2026 The Zentrolab developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Text in Windows-1251, one byte per character; a character the code page
// cannot hold is written as "?".
#pragma once

#include <QByteArray>
#include <QStringView>

namespace zl {

QByteArray ToWindows1251(QStringView text);

}  // namespace zl
