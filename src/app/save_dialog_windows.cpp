// SPDX-FileCopyrightText: 2026 The Zentrolab developers
// SPDX-License-Identifier: GPL-3.0-or-later
// On Windows the system's own save dialog, asked for directly. Qt's file
// dialog, even where it shows this same system dialog, records its history
// and last folder under HKEY_CURRENT_USER\Software\QtProject when it closes:
// the registry, which no settings path redirects, shared by every Qt program.
#include <windows.h>
// commdlg.h needs windows.h before it.
#include <commdlg.h>

#include <QDir>
#include <QWidget>
#include <vector>

#include "app/save_dialog.h"

namespace zl {

std::optional<QString> AskSaveFileName(QWidget* parent, const QString& fileName) {
  // Room for the longest path the dialog hands back, the proposed name first.
  std::vector<wchar_t> path(32768, L'\0');
  fileName.left(static_cast<qsizetype>(path.size()) - 1).toWCharArray(path.data());
  const std::wstring folder = QDir::toNativeSeparators(QDir::currentPath()).toStdWString();

  OPENFILENAMEW dialog{};
  dialog.lStructSize = sizeof(dialog);
  dialog.hwndOwner = parent ? reinterpret_cast<HWND>(parent->window()->winId()) : nullptr;
  dialog.lpstrFile = path.data();
  dialog.nMaxFile = static_cast<DWORD>(path.size());
  dialog.lpstrInitialDir = folder.c_str();
  // No overwrite prompt, and the report kept out of the user's recent documents.
  dialog.Flags = OFN_EXPLORER | OFN_PATHMUSTEXIST | OFN_NOCHANGEDIR | OFN_DONTADDTORECENT;
  if (!GetSaveFileNameW(&dialog)) return std::nullopt;
  return QDir::fromNativeSeparators(QString::fromWCharArray(path.data()));
}

}  // namespace zl
