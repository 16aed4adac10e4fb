// SPDX-FileCopyrightText: 2026 The Zentrolab developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/page_control.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTabBar>
#include <QToolButton>

namespace zl {

PageControl::PageControl(QWidget* parent) : QTabWidget(parent) {
  setUsesScrollButtons(true);
  // The tab bar keeps its own stop and its arrow keys; the arrows beside it
  // would add two stops of their own.
  for (QToolButton* arrow : tabBar()->findChildren<QToolButton*>())
    arrow->setFocusPolicy(Qt::NoFocus);
}

void PageControl::keyPressEvent(QKeyEvent* event) {
  const int before = currentIndex();
  QTabWidget::keyPressEvent(event);
  if (currentIndex() == before) return;
  // The page switch hands the focus on without saying it came from the keyboard.
  if (auto* field = qobject_cast<QLineEdit*>(QApplication::focusWidget());
      field && currentWidget()->isAncestorOf(field))
    field->selectAll();
}

}  // namespace zl
