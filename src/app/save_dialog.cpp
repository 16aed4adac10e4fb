// SPDX-FileCopyrightText: 2026 The Zentrolab developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/save_dialog.h"

#include <QFileDialog>
#include <QSettings>

namespace zl {
namespace {

// Qt's own save dialog keeps its history, last folder and view in the user's
// settings (~/.config/QtProject.conf) and reads them back next time; the
// program keeps nothing between runs. The user settings of this process go
// where no file can ever be made: under /dev/null, which is no folder, so the
// dialog reads nothing and its writes fail quietly.
void KeepNoSettings() {
  static const bool redirected = [] {
    const QString nowhere = QStringLiteral("/dev/null");
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, nowhere);
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, nowhere);
    return true;
  }();
  (void)redirected;
}

}  // namespace

std::optional<QString> AskSaveFileName(QWidget* parent, const QString& fileName) {
  KeepNoSettings();
  const QString path = QFileDialog::getSaveFileName(parent, QString(), fileName, QString(), nullptr,
                                                    QFileDialog::DontConfirmOverwrite);
  if (path.isEmpty()) return std::nullopt;
  return path;
}

}  // namespace zl
