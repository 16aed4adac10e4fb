// SPDX-FileCopyrightText: 2026 The Zentrolab developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The About box: program name and version.
#pragma once

#include <QDialog>

namespace zl {

class TAboutBox : public QDialog {
  Q_OBJECT

 public:
  explicit TAboutBox(QWidget* parent = nullptr);

  void OKButtonClick() { accept(); }

 protected:
  void showEvent(QShowEvent* event) override;
};

}  // namespace zl
