// SPDX-FileCopyrightText: 2026 The Zentrolab developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/page_control.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTabBar>
#include <QToolButton>

namespace zl {
namespace {

// The arrows that scroll the tabs: Qt's tab bar makes them as tool buttons of
// its own, which no public API hands out. Were a Qt upgrade to make them
// otherwise, Tab would stop on them and the window's tab-order tests fail.
QList<QToolButton*> QTabBarScrollArrows(const QTabBar& bar) {
  return bar.findChildren<QToolButton*>(Qt::FindDirectChildrenOnly);
}

}  // namespace

PageControl::PageControl(QWidget* parent) : QTabWidget(parent) {
  setUsesScrollButtons(true);
  // The tab bar keeps its own stop and its arrow keys; the arrows beside it
  // would add two stops of their own.
  for (QToolButton* arrow : QTabBarScrollArrows(*tabBar())) arrow->setFocusPolicy(Qt::NoFocus);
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
