// SPDX-FileCopyrightText: 2026 The Zentrolab developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The tabbed page control of the main window. Its tab bar's scroll arrows are
// for the mouse only, so Tab never stops on them; and a page turned from the
// keyboard (Ctrl+Tab, Ctrl+Shift+Tab) selects the text of the field that gets
// the focus, as Tab does, so that typing replaces it. A control on a page
// behind that takes the focus all the same brings its page to the front.
#pragma once

#include <QTabWidget>

namespace zl {

class PageControl : public QTabWidget {
  Q_OBJECT

 public:
  explicit PageControl(QWidget* parent);

 protected:
  void keyPressEvent(QKeyEvent* event) override;
};

}  // namespace zl
