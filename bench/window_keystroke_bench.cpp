// SPDX-FileCopyrightText: 2026 The Zentrolab developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The cost of one keystroke in the real window (offscreen): a key event sent to
// the focused field, through the validator, the edit signal and the page's
// calculation, to the last nested write. Painting comes later, from the event
// loop, and is not counted.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QLineEdit>
#include <QTabWidget>
#include <QTest>
#include <string>

#include "app/pages_dlg.h"
#include "app/to_qstring.h"
#include "keystrokes.h"

namespace {

zl::TPagesDlg* window = nullptr;

void Keystroke(benchmark::State& state, const zl::bench::Keystroke& key) {
  zl::TPagesDlg& w = *window;
  for (const auto& [field, text] : key.prepared) w.form().Write(field, std::string(text));
  w.form().Write(key.field, std::string(key.text));
  auto* field = w.findChild<QLineEdit*>(zl::ToQString(key.field));
  auto* pages = w.findChild<QTabWidget*>(QStringLiteral("PageControl1"));
  for (int i = 0; i < pages->count(); ++i) {
    if (pages->widget(i)->isAncestorOf(field)) pages->setCurrentIndex(i);
  }
  field->setFocus();
  field->end(false);
  const char appended = key.appended.front();
  bool longer = false;
  for (auto _ : state) {
    // Appending the key and taking it back: each keystroke changes the result.
    if (longer) {
      QTest::keyClick(field, Qt::Key_Backspace);
    } else {
      QTest::keyClick(field, appended);
    }
    longer = !longer;
  }
  if (field->text() != zl::ToQString(key.text) &&
      field->text() != zl::ToQString(key.text) + QLatin1Char(appended))
    state.SkipWithError("the field did not take the keystrokes");
}

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  zl::TPagesDlg dialog;
  dialog.setErrorReporter([](const QString& message) { qFatal("%s", qPrintable(message)); });
  dialog.show();
  if (!QTest::qWaitForWindowActive(&dialog)) qFatal("the window did not become active");
  window = &dialog;
  return zl::bench::RunKeystrokeBenchmarks(argc, argv, Keystroke);
}
