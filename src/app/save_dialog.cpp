// SPDX-FileCopyrightText: 2026 The Zentrolab developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/save_dialog.h"

#include <QFileDialog>

namespace zl {

// What the dialog would remember is sent nowhere by the application's set-up
// (KeepNoSettings in application_setup.h).
std::optional<QString> AskSaveFileName(QWidget* parent, const QString& fileName) {
  const QString path = QFileDialog::getSaveFileName(parent, QString(), fileName, QString(), nullptr,
                                                    QFileDialog::DontConfirmOverwrite);
  if (path.isEmpty()) return std::nullopt;
  return path;
}

}  // namespace zl
