// SPDX-FileCopyrightText: 2026 The Zentrolab developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "floor_window.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <array>

namespace {

constexpr int kPages = 6;
constexpr int kColumns = 3;

void BuildMenu(QMainWindow& window) {
  QMenu* file = window.menuBar()->addMenu(QStringLiteral("&File"));
  file->addAction(QStringLiteral("&Save report..."));
  file->addSeparator();
  file->addAction(QStringLiteral("E&xit"), &window, &QWidget::close);
  QMenu* options = window.menuBar()->addMenu(QStringLiteral("&Options"));
  options->addAction(QStringLiteral("Stay on &top"))->setCheckable(true);
  window.menuBar()->addMenu(QStringLiteral("&Help"))->addAction(QStringLiteral("&About"));
}

// A group box with two radio buttons and a precision selector on every page.
void BuildPageFrame(QWidget* page) {
  auto* group = new QGroupBox(QStringLiteral("Mode"), page);
  group->setGeometry(300, 170, 120, 60);
  (new QRadioButton(QStringLiteral("Series"), group))->setGeometry(8, 16, 100, 19);
  (new QRadioButton(QStringLiteral("Parallel"), group))->setGeometry(8, 36, 100, 19);
  auto* selector = new QComboBox(page);
  selector->setEditable(true);
  for (int digits = 0; digits <= 6; ++digits) selector->addItem(QString::number(digits));
  selector->setGeometry(300, 236, 40, 21);
}

// One simple widget (each adds exactly one to the count), in the mix of a page:
// half captions and units, a quarter fields, then buttons and check boxes.
void AddWidget(QWidget* page, int index) {
  const int column = index % kColumns;
  const int row = index / kColumns;
  const QRect place(8 + column * 96, 6 + row * 21, 90, 19);
  QWidget* widget = nullptr;
  switch (index % 12) {
    case 1:
    case 5:
    case 9:
      widget = new QLineEdit(QStringLiteral("1.000"), page);
      break;
    case 3:
    case 11:
      widget = new QPushButton(QStringLiteral("Clear"), page);
      break;
    case 7:
      widget = new QCheckBox(QStringLiteral("Option"), page);
      break;
    default:
      widget = new QLabel(QStringLiteral("Caption %1").arg(index), page);
      break;
  }
  widget->setGeometry(place);
}

}  // namespace

void BuildFloorWindow(QMainWindow& window, int widgets) {
  window.setWindowTitle(QStringLiteral("Startup floor"));
  BuildMenu(window);
  auto* tabs = new QTabWidget;
  tabs->setFixedSize(442, 288);
  window.setCentralWidget(tabs);
  std::array<QWidget*, kPages> pages{};
  for (int i = 0; i < kPages; ++i) {
    pages[i] = new QWidget;
    tabs->addTab(pages[i], QStringLiteral("Page %1").arg(i + 1));
    BuildPageFrame(pages[i]);
  }
  const auto built = window.findChildren<QWidget*>().size();
  for (qsizetype i = 0; i < widgets - built; ++i) AddWidget(pages[i % kPages], int(i / kPages));
}
