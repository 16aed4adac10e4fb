// SPDX-FileCopyrightText: 2026 The Zentrolab developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/pages_dlg.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QMenuBar>
#include <QMessageBox>
#include <QShortcut>
#include <QTabWidget>
#include <QVBoxLayout>
#include <QWindow>
#include <exception>
#include <string>
#include <vector>

#include "app/about_box.h"
#include "app/app_icon.h"
#include "app/control_builder.h"
#include "app/page_arrangement.h"
#include "app/page_control.h"
#include "app/program_texts.h"
#include "app/save_dialog.h"
#include "app/screen_centre.h"
#include "app/to_qstring.h"
#include "app/user_clicks.h"
#include "app/value_input.h"
#include "app/window_flags.h"
#include "app/window_geometry.h"
#include "pages/name_check.h"
#include "pages/page_table.h"
#include "report/report_file.h"

namespace zl {
namespace {

const char* const kStayOnTop = "Поверх всех окон";
const char* const kBackBehind = "Позади активного окна";
const char* const kReportFileName = "Результат1.txt";

}  // namespace

TPagesDlg::TPagesDlg(QWidget* parent)
    : QMainWindow(parent, FixedSizeWindowFlags(Qt::Window)),
      reportError_([this](const QString& message) {
        QMessageBox::critical(this, QString::fromUtf8(kProgramName), message);
      }),
      askSaveFile_([this](const QString& fileName) { return AskSaveFileName(this, fileName); }) {
  setObjectName(QStringLiteral("PagesDlg"));
  setWindowTitle(QString::fromUtf8(kProgramName) + QStringLiteral(" v." ZENTROLAB_VERSION));
  setWindowIcon(AppIcon());
  buildPages();
  buildMenu();
  layout()->setSizeConstraint(QLayout::SetFixedSize);
  bindPages();
  aboutBox_ = new TAboutBox(this);
  adjustSize();
  CentreWhenShown(*this, Centring::kFirstShowing);
}

// Every page at the places the font and the style need, on a panel that
// holds the page control within its border.
void TPagesDlg::buildPages() {
  const std::span<const PageEntry> table = PageTable();
  std::vector<ControlList> controls;
  for (const PageEntry& page : table) controls.push_back(page.controls());
  // A fault in a description stops the program here, named.
  if (const std::string faults = DescriptionFaults(table, controls); !faults.empty())
    qFatal("%s", faults.c_str());
  CaptionMetrics metrics(*this);
  const PagesLayout pagesLayout = LayOutPages(metrics, controls);

  QWidget* panel = buildPanel(pagesLayout.scale);
  for (std::size_t i = 0; i < table.size(); ++i) {
    auto* sheet = new QWidget;
    sheet->setObjectName(ToQString(table[i].sheet));
    BuildControls(sheet, controls[i], pagesLayout.places[i]);
    // A style with a taller tab bar or frame than the layout allows for
    // makes the page control larger, never the pages' controls smaller.
    const QPoint farthest = sheet->childrenRect().bottomRight();
    sheet->setMinimumSize(farthest.x() + 1, farthest.y() + 1);
    // A screen reader names the page by it when the focus enters.
    sheet->setAccessibleName(ToQString(table[i].tabCaption));
    pages_->addTab(sheet, sheet->accessibleName());
  }
  pages_->setCurrentIndex(0);

  const LayoutScale scale = pagesLayout.scale;
  const QSize pagesSize = Px(kPageControlSize, scale).expandedTo(pages_->minimumSizeHint());
  const QPoint border = Px(QPoint(kPanelBorder, kPanelBorder), scale);
  pages_->setGeometry(QRect(border, pagesSize));
  panel->setFixedSize(
      Px(kClientSize, scale).expandedTo(pagesSize + QSize(2 * border.x(), 2 * border.y())));
}

QWidget* TPagesDlg::buildPanel(LayoutScale scale) {
  auto* panel = new QWidget(this);
  panel->setObjectName(QStringLiteral("Panel1"));
  auto* hidden = new QLabel(QStringLiteral("Label75"), panel);
  hidden->setObjectName(QStringLiteral("Label75"));
  hidden->move(Px(kHiddenLabelPlace, scale));  // behind the pages, never seen
  // Some styles (Windows) leave the pages' background unpainted, which would
  // let it show through.
  hidden->hide();
  pages_ = new PageControl(panel);
  pages_->setObjectName(QStringLiteral("PageControl1"));
  hidden->lower();
  setCentralWidget(panel);
  return panel;
}

// Only once every control is built: the names the logic binds to are
// looked up among them.
void TPagesDlg::bindPages() {
  widgets_.index(this);
  for (const PageEntry& page : PageTable()) page.bind(form_);
  connectControls();
}

TPagesDlg::~TPagesDlg() = default;

void TPagesDlg::buildMenu() {
  QMenuBar* bar = menuBar();
  bar->setObjectName(QStringLiteral("MainMenu1"));
  auto addMenu = [bar](const char* name, const char* caption) {
    QMenu* menu = bar->addMenu(QString::fromUtf8(caption));
    menu->setObjectName(QString::fromLatin1(name));
    menu->menuAction()->setObjectName(QString::fromLatin1(name));
    return menu;
  };
  auto addCommand = [this](QMenu* menu, const char* name, const char* caption,
                           void (TPagesDlg::*handler)()) {
    QAction* action = menu->addAction(QString::fromUtf8(caption));
    action->setObjectName(QString::fromLatin1(name));
    connect(action, &QAction::triggered, this,
            [this, handler] { runGuarded([this, handler] { (this->*handler)(); }); });
    return action;
  };
  QMenu* file = addMenu("N1", "Файл");
  addCommand(file, "N6", "Сохранить результат", &TPagesDlg::N6Click);
  addCommand(file, "N5", "Выход", &TPagesDlg::N5Click);
  QMenu* view = addMenu("N3", "Вид");
  stayOnTop_ = addCommand(view, "N4", kStayOnTop, &TPagesDlg::N4Click);
  QMenu* help = addMenu("N7", "Справка");
  addCommand(help, "N2", kAboutTitle, &TPagesDlg::N2Click);

  // No command has a key of its own. F10 opens the first menu with its first
  // command selected, as the menu bar's own keys open a menu, under every
  // style; Alt alone reaches the menu where the style offers it.
  auto* firstMenu = new QShortcut(QKeySequence(Qt::Key_F10), this);
  connect(firstMenu, &QShortcut::activated, bar, [bar, file] {
    bar->setActiveAction(file->menuAction());
    file->setActiveAction(file->actions().constFirst());
  });
}

void TPagesDlg::connectControls() {
  for (QWidget* control : findChildren<QWidget*>()) {
    auto* input = qobject_cast<ValueInput*>(control);
    if (!input) continue;
    const std::string name = control->objectName().toStdString();
    input->connectUserEdits(
        this, [this, name] { runGuarded([this, &name] { form_.UserChanged(name); }); });
  }
  for (QAbstractButton* button : findChildren<QAbstractButton*>()) {
    const std::string name = button->objectName().toStdString();
    if (!form_.HasClickHandler(name)) continue;
    ConnectUserClicks(*button, this,
                      [this, name] { runGuarded([this, &name] { form_.UserClicked(name); }); });
  }
}

void TPagesDlg::runGuarded(const std::function<void()>& handler) {
  try {
    handler();
  } catch (const std::exception& error) {
    reportError_(QString::fromUtf8(error.what()));
  }
}

// The window has one size and no maximise button in its flags. Qt's own
// decorations under Wayland draw that button whatever the flags say: the
// maximised state it asks for is turned back, so the button changes nothing.
void TPagesDlg::changeEvent(QEvent* event) {
  QMainWindow::changeEvent(event);
  if (event->type() == QEvent::WindowStateChange && isMaximized())
    setWindowState(windowState() & ~Qt::WindowMaximized);
}

void TPagesDlg::N2Click() { aboutBox_->exec(); }

void TPagesDlg::N4Click() {
  const bool onTop = !(windowFlags() & Qt::WindowStaysOnTopHint);
  if (QWindow* native = windowHandle()) {
    // setWindowFlag would destroy the native window and make another: a new id
    // and a new place under some window managers. The flag goes to the window
    // that is there, and the widget only records it.
    overrideWindowFlags(windowFlags().setFlag(Qt::WindowStaysOnTopHint, onTop));
    native->setFlag(Qt::WindowStaysOnTopHint, onTop);
  } else {
    setWindowFlag(Qt::WindowStaysOnTopHint, onTop);  // nothing on screen yet
  }
  stayOnTop_->setText(QString::fromUtf8(onTop ? kBackBehind : kStayOnTop));
}

void TPagesDlg::N5Click() { close(); }

// The proposed name is set afresh each time, never the one chosen last.
void TPagesDlg::N6Click() {
  const std::optional<QString> path = askSaveFile_(QString::fromUtf8(kReportFileName));
  if (!path) return;
  const Report report = PageReport(pages_->currentWidget()->objectName().toStdString());
  if (!WriteReportFile(*path, ReportLines(report, form_)))
    reportError_(QStringLiteral("Cannot create file %1.").arg(*path));
}

}  // namespace zl
