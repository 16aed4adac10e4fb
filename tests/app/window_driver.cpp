#include "window_driver.h"

#include <QApplication>
#include <QClipboard>
#include <QPlainTextEdit>
#include <QStyle>
#include <QStyleOptionButton>

namespace zl::testing {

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

QString WindowDriver::text(const char* field) const {
  if (auto* hours = qobject_cast<QPlainTextEdit*>(get(field))) return hours->toPlainText();
  return get<QLineEdit>(field)->text();
}

QWidget* WindowDriver::clickAndSelectAll(const char* field) {
  QWidget* edit = get(field);
  showPageOf(edit);
  QTest::mouseClick(edit, Qt::LeftButton);
  QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
  return edit;
}

void WindowDriver::type(const char* field, const QString& keys) {
  QWidget* edit = clickAndSelectAll(field);
  if (keys.isEmpty())
    QTest::keyClick(edit, Qt::Key_Delete);
  else
    QTest::keyClicks(edit, keys);
}

void WindowDriver::paste(const char* field, const QString& text) {
  QApplication::clipboard()->setText(text);
  QWidget* edit = clickAndSelectAll(field);
  QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
  // The hours field drops pasted line breaks; a line edit takes the text whole.
  auto* line = qobject_cast<QLineEdit*>(edit);
  if (line && line->text() != text) qFatal("paste did not reach %s", field);
}

void WindowDriver::click(const char* control) {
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

}  // namespace zl::testing
