// SPDX-FileCopyrightText: 2026 The Zentrolab developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Qt's own texts (a field's context menu, the standard buttons of message
// boxes, the save dialog) in Russian, like every caption of the program,
// whatever the user's locale.
#pragma once

#include <QString>

class QCoreApplication;

namespace zl {

// Installs Qt's Russian translation from `folder` for the life of `app`.
// Without it (the translations package is not installed) Qt's texts stay in
// English and nothing else changes; returns whether it was found.
bool InstallQtRussian(QCoreApplication& app, const QString& folder);

// The same from the "translations" folder beside the program when it has one
// (the Windows layout, which ships Qt with the program), else from Qt's own.
bool InstallQtRussian(QCoreApplication& app);

}  // namespace zl
