// SPDX-FileCopyrightText: 2026 The Zentrolab developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Drives the real main window the way a user does: clicks that give focus,
// typed keys, and the error box replaced by a recorder.
#pragma once

#include <QAnyStringView>
#include <QCheckBox>
#include <QImage>
#include <QLineEdit>
#include <QPushButton>
#include <QStringList>
#include <QTabWidget>
#include <QTest>
#include <functional>
#include <initializer_list>
#include <memory>

#include "app/pages_dlg.h"

namespace zl::testing {

class WindowDriver {
 public:
  WindowDriver();

  TPagesDlg& window() { return *window_; }
  QStringList& errors() { return errors_; }

  // Control names are Latin: "Edit12", or a QString from a test's table.
  template <class T = QWidget>
  T* get(QAnyStringView name) const {
    T* w = window_->findChild<T*>(name.toString());
    if (!w) qFatal("no control %s", qPrintable(name.toString()));
    return w;
  }

  // The text of a value field or of the hours field.
  QString text(QAnyStringView field) const;
  // Brings the field's page to the front, clicks into it, selects all and types.
  void type(QAnyStringView field, const QString& keys);
  // Types each row of field, text pairs in turn: {"Edit12", "12", "Edit14", "4"}.
  void typeRows(const QStringList& fieldsAndTexts);
  // Replaces the field's text by pasting, one edit.
  void paste(QAnyStringView field, const QString& text);
  // A mouse click on a button or on a check box's indicator.
  void click(QAnyStringView control);
  void showPageOf(QWidget* control);
  // Gives `first` the focus as Tab would, then presses `key` (Tab or Backtab)
  // until the focus comes back to it: the names of the controls it stopped at,
  // in order, `first` last, as the accessibility tree reports the focus.
  QStringList focusCycle(QAnyStringView first, Qt::Key key);
  // What focusCycle should find on a page whose controls take the stops of
  // `tabOrder`: past its last control the tab bar takes one stop.
  static QStringList expectedCycle(const QStringList& tabOrder, Qt::Key key);
  // Both cycles of the page, from its first control.
  void checkTabOrder(const QStringList& tabOrder);

 private:
  QWidget* clickAndSelectAll(QAnyStringView field);

  std::unique_ptr<TPagesDlg> window_;
  QStringList errors_;
};

// What `draw` shows once it shows the same twice in a row: the events of the
// last keys are through and a style's animation (a focus frame fading in) has
// ended. Gives up after a second.
QImage Steady(const std::function<QImage()>& draw);

// A "style" column with one row for each of `styles`; SELECT_ROW_STYLE()
// in the test makes the row's style the application's.
void AddStyleRows(std::initializer_list<const char*> styles);
// Whether this machine has the style (Adwaita comes with adwaita-qt6, the
// native Windows styles only on Windows); it is then the application's.
bool SelectStyle(const QString& style);

// Qt's save dialog, where the program shows it: Windows shows the system's own
// (scripts/windows.sh saves through it with keys and checks the registry).
#ifdef Q_OS_WIN
#define SKIP_WITHOUT_QT_SAVE_DIALOG() QSKIP("Windows shows its own save dialog, not Qt's")
#else
#define SKIP_WITHOUT_QT_SAVE_DIALOG()
#endif

#define SELECT_ROW_STYLE()              \
  QFETCH(QString, style);               \
  if (!zl::testing::SelectStyle(style)) \
  QSKIP(qPrintable(style + QStringLiteral(" is not a style of this machine")))

}  // namespace zl::testing
