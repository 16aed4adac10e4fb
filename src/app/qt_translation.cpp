// SPDX-FileCopyrightText: 2026 The Zentrolab developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/qt_translation.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QTranslator>

namespace zl {

bool InstallQtRussian(QCoreApplication& app, const QString& folder) {
  auto* translator = new QTranslator(&app);
  if (!translator->load(QStringLiteral("qtbase_ru"), folder)) {
    delete translator;
    return false;
  }
  return QCoreApplication::installTranslator(translator);
}

bool InstallQtRussian(QCoreApplication& app) {
  const QString beside = QDir(QCoreApplication::applicationDirPath()).filePath("translations");
  return (QDir(beside).exists() && InstallQtRussian(app, beside)) ||
         InstallQtRussian(app, QLibraryInfo::path(QLibraryInfo::TranslationsPath));
}

}  // namespace zl
