// SPDX-FileCopyrightText: 2026 The Zentrolab developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/save_dialog.h"

#include <QFileDialog>

namespace zl {

std::optional<QString> AskSaveFileName(QWidget* parent, const QString& fileName) {
  const QString path = QFileDialog::getSaveFileName(parent, QString(), fileName, QString(), nullptr,
                                                    QFileDialog::DontConfirmOverwrite);
  if (path.isEmpty()) return std::nullopt;
  return path;
}

}  // namespace zl
