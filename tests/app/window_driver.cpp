// SPDX-FileCopyrightText: 2026 The Zentrolab developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "window_driver.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QStyle>
#include <QStyleFactory>
#include <QStyleOptionButton>
#include <algorithm>

#include "app/application_setup.h"

namespace zl::testing {
namespace {

// What the program's set-up gives assistive tools, in every test that drives the window.
void InstallAccessibilityAtStart() { InstallAccessibility(); }
Q_COREAPP_STARTUP_FUNCTION(InstallAccessibilityAtStart)

}  // namespace

WindowDriver::WindowDriver() : window_(std::make_unique<TPagesDlg>()) {
  window_->setErrorReporter([this](const QString& message) { errors_ << message; });
  window_->show();
  window_->activateWindow();
  if (!QTest::qWaitForWindowActive(window_.get())) qFatal("window did not become active");
}

void WindowDriver::showPageOf(QWidget* control) {
  auto* pages = get<QTabWidget>("PageControl1");
  for (int i = 0; i < pages->count(); ++i) {
    if (pages->widget(i)->isAncestorOf(control)) pages->setCurrentIndex(i);
  }
}

QStringList WindowDriver::focusCycle(QAnyStringView first, Qt::Key key) {
  QWidget* start = get(first);
  showPageOf(start);
  start->setFocus(key == Qt::Key_Backtab ? Qt::BacktabFocusReason : Qt::TabFocusReason);
  QAccessibleInterface* root = QAccessible::queryAccessibleInterface(window_.get());
  QStringList stops;
  // No page has more than about twenty stops: a longer walk has lost its way.
  while (stops.size() < 100 && (stops.isEmpty() || stops.last() != first)) {
    QTest::keyClick(QApplication::focusWidget(), key);
    // On the tab bar the focus is its current tab, which has no widget of its own.
    QAccessibleInterface* focused = root->focusChild();
    while (focused && !focused->object()) focused = focused->parent();
    // Inner widgets, unnamed or named by Qt, count as the control that holds
    // them: a selector's line edit as the selector, the tab bar as the pages.
    QObject* control = focused ? focused->object() : nullptr;
    while (control && (control->objectName().isEmpty() ||
                       control->objectName().startsWith(QLatin1String("qt_"))))
      control = control->parent();
    stops << (control ? control->objectName() : QString());
  }
  return stops;
}

QStringList WindowDriver::expectedCycle(const QStringList& tabOrder, Qt::Key key) {
  QStringList cycle = tabOrder.mid(1) + QStringList{QStringLiteral("PageControl1")};
  if (key == Qt::Key_Backtab) std::reverse(cycle.begin(), cycle.end());
  return cycle << tabOrder.first();
}

void WindowDriver::checkTabOrder(const QStringList& tabOrder) {
  for (Qt::Key key : {Qt::Key_Tab, Qt::Key_Backtab})
    QCOMPARE(focusCycle(tabOrder.first(), key), expectedCycle(tabOrder, key));
}

QString WindowDriver::text(QAnyStringView field) const {
  if (auto* hours = qobject_cast<QPlainTextEdit*>(get(field))) return hours->toPlainText();
  return get<QLineEdit>(field)->text();
}

QWidget* WindowDriver::clickAndSelectAll(QAnyStringView field) {
  QWidget* edit = get(field);
  showPageOf(edit);
  QTest::mouseClick(edit, Qt::LeftButton);
  QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
  return edit;
}

void WindowDriver::type(QAnyStringView field, const QString& keys) {
  QWidget* edit = clickAndSelectAll(field);
  if (keys.isEmpty())
    QTest::keyClick(edit, Qt::Key_Delete);
  else
    QTest::keyClicks(edit, keys);
}

void WindowDriver::typeRows(const QStringList& fieldsAndTexts) {
  for (qsizetype i = 0; i + 1 < fieldsAndTexts.size(); i += 2)
    type(fieldsAndTexts[i], fieldsAndTexts[i + 1]);
}

void WindowDriver::paste(QAnyStringView field, const QString& text) {
  QApplication::clipboard()->setText(text);
  QWidget* edit = clickAndSelectAll(field);
  QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
  // The fields drop pasted line breaks and other control characters, and
  // what passes the typing limit.
  static const QRegularExpression controls(QStringLiteral("[\\x00-\\x1f]"));
  auto* line = qobject_cast<QLineEdit*>(edit);
  if (line && !QString(text).remove(controls).startsWith(line->text()))
    qFatal("paste did not reach %s", qPrintable(field.toString()));
}

void WindowDriver::click(QAnyStringView control) {
  auto* button = get<QAbstractButton>(control);
  showPageOf(button);
  QPoint at = button->rect().center();
  if (auto* box = qobject_cast<QCheckBox*>(button)) {
    QStyleOptionButton option;
    option.initFrom(box);
    at = box->style()->subElementRect(QStyle::SE_CheckBoxIndicator, &option, box).center();
  }
  QTest::mouseClick(button, Qt::LeftButton, Qt::NoModifier, at);
}

QImage Steady(const std::function<QImage()>& draw) {
  QImage before = draw();
  for (int i = 0; i < 50; ++i) {
    QTest::qWait(20);
    QImage now = draw();
    if (now == before) break;
    before = std::move(now);
  }
  return before;
}

void AddStyleRows(std::initializer_list<const char*> styles) {
  QTest::addColumn<QString>("style");
  for (const char* style : styles) QTest::newRow(style) << QString::fromLatin1(style);
}

bool SelectStyle(const QString& style) {
  if (!QStyleFactory::keys().contains(style, Qt::CaseInsensitive)) return false;
  QApplication::setStyle(style);
  return true;
}

}  // namespace zl::testing
