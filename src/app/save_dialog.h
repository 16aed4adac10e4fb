// SPDX-FileCopyrightText: 2026 The Zentrolab developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The platform's standard save dialog for the result report.
#pragma once

#include <QString>
#include <optional>

class QWidget;

namespace zl {

// Proposes `fileName` (no filter, no default extension, no title of its own)
// and never asks before an existing file is replaced. The chosen path, or
// nothing when the user cancels.
std::optional<QString> AskSaveFileName(QWidget* parent, const QString& fileName);

}  // namespace zl
