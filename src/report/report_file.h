// SPDX-FileCopyrightText: 2026 The Zentrolab developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The report file: Windows-1251, every line ending in CR LF, no byte-order mark.
#pragma once

#include <QByteArray>
#include <QString>
#include <string>
#include <vector>

namespace zl {

// The file's bytes for the lines (UTF-8 text).
QByteArray ReportBytes(const std::vector<std::string>& lines);

// Writes the report to `path` as it is named, replacing a file of that name.
// The new content replaces the old only once it is completely written, so a
// failure leaves any existing file as it was. A device or a pipe is written
// into as it is, never replaced. False on any failure.
bool WriteReportFile(const QString& path, const std::vector<std::string>& lines);

}  // namespace zl
