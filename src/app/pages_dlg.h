// SPDX-FileCopyrightText: 2026 The Zentrolab developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The main window: six calculator pages on tabs and the menu.
#pragma once

#include <QMainWindow>
#include <functional>
#include <optional>

#include "app/named_widgets.h"
#include "calc/form.h"

class QAction;
class QTabWidget;

namespace zl {

class TAboutBox;
struct LayoutScale;

class TPagesDlg : public QMainWindow {
  Q_OBJECT

 public:
  // Shows an error ("Floating point overflow.") to the user.
  using ErrorReporter = std::function<void(const QString& message)>;
  // Runs the save dialog proposing a file name: the chosen path, or nothing.
  using SaveFileAsker = std::function<std::optional<QString>(const QString& fileName)>;

  explicit TPagesDlg(QWidget* parent = nullptr);
  ~TPagesDlg() override;

  void setErrorReporter(ErrorReporter reporter) { reportError_ = std::move(reporter); }
  void setSaveFileAsker(SaveFileAsker asker) { askSaveFile_ = std::move(asker); }
  Form& form() { return form_; }
  TAboutBox* aboutBox() const { return aboutBox_; }

  void N2Click();  // About
  void N4Click();  // stay on top / back behind
  void N5Click();  // exit
  void N6Click();  // save the result report

 protected:
  void changeEvent(QEvent* event) override;

 private:
  void buildPages();
  QWidget* buildPanel(LayoutScale scale);
  void buildMenu();
  void bindPages();
  void connectControls();
  // Runs one user event; an error ends it and is reported, the program goes on.
  void runGuarded(const std::function<void()>& handler);

  NamedWidgets widgets_;
  Form form_{widgets_};
  QTabWidget* pages_ = nullptr;
  QAction* stayOnTop_ = nullptr;
  TAboutBox* aboutBox_ = nullptr;
  ErrorReporter reportError_;
  SaveFileAsker askSaveFile_;
};

}  // namespace zl
