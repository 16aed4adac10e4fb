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
  // Keys and clicks reach only the page in front, but Qt gives the focus to a
  // control behind as well when asked (an assistive tool's SetFocus): its
  // page comes to the front, so the focus never rests where the user cannot see it.
  connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
    for (int i = 0; now && i < count(); ++i) {
      if (i != currentIndex() && widget(i)->isAncestorOf(now)) setCurrentIndex(i);
    }
  });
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
