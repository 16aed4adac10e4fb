// SPDX-FileCopyrightText: 2026 The Zentrolab developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "report/report_file.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include "report/windows1251.h"

namespace zl {

QByteArray ReportBytes(const std::vector<std::string>& lines) {
  QByteArray bytes;
  for (const std::string& line : lines) {
    bytes += ToWindows1251(QString::fromStdString(line));
    bytes += "\r\n";
  }
  return bytes;
}

bool WriteReportFile(const QString& path, const std::vector<std::string>& lines) {
  const QByteArray bytes = ReportBytes(lines);
  // A new file renamed over a device node or a pipe would take its place.
  if (const QFileInfo target(path); target.exists() && !target.isFile() && !target.isDir()) {
    QFile device(path);
    return device.open(QIODevice::WriteOnly | QIODevice::Unbuffered) &&
           device.write(bytes) == bytes.size();
  }
  QSaveFile file(path);
  return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit();
}

}  // namespace zl
