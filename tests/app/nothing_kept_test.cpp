// SPDX-FileCopyrightText: 2026 The Zentrolab developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The program keeps nothing between runs: saving reports through the real
// save dialog, under a home folder of its own, leaves nothing there but the
// reports, and the dialog proposes "Результат1.txt" every time.
#include <QAction>
#include <QApplication>
#include <QDirIterator>
#include <QFileDialog>
#include <QTemporaryDir>
#include <QTimer>

#include "app/application_setup.h"
#include "app/font_config_loader.h"
#include "window_driver.h"

using zl::testing::WindowDriver;

namespace {

QTemporaryDir* home = nullptr;

// Every file and folder under the home folder, relative to it.
QStringList EverythingAtHome() {
  QStringList found;
  QDirIterator it(home->path(), QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot,
                  QDirIterator::Subdirectories);
  while (it.hasNext()) found << QDir(home->path()).relativeFilePath(it.next());
  found.sort();
  return found;
}

}  // namespace

class NothingKeptTest : public QObject {
  Q_OBJECT

 private slots:
  void savingLeavesNothingButTheReport() {
    SKIP_WITHOUT_QT_SAVE_DIALOG();
    QVERIFY(EverythingAtHome().isEmpty());
    WindowDriver d;
    d.type("Edit12", QStringLiteral("12"));
    const QString proposed = QString::fromUtf8("Результат1.txt");
    const QString chosen[] = {proposed, QStringLiteral("second.txt")};
    for (const QString& name : chosen) {
      QString offered;
      QTimer::singleShot(0, &d.window(), [&] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (!dialog) return;
        offered = QFileInfo(dialog->selectedFiles().value(0)).fileName();
        dialog->selectFile(home->filePath(name));
        static_cast<QDialog*>(dialog)->accept();  // as the save button does
      });
      d.window().findChild<QAction*>(QStringLiteral("N6"))->trigger();
      QCOMPARE(offered, proposed);
    }
    QVERIFY(d.errors().isEmpty());
    QCOMPARE(EverythingAtHome(), (QStringList{QStringLiteral("second.txt"), proposed}));
  }
};

// The home folder is set before the application starts: Qt finds the user's
// folders from it once. The application is set up as the program sets itself up.
int main(int argc, char** argv) {
  QTemporaryDir scratch;
  home = &scratch;
  qputenv("HOME", scratch.path().toLocal8Bit());
  for (const char* folder :
       {"XDG_CONFIG_HOME", "XDG_CACHE_HOME", "XDG_DATA_HOME", "XDG_STATE_HOME"})
    qunsetenv(folder);
  zl::FontConfigLoader fonts;
  QApplication app(argc, argv);
  zl::PrepareApplication(app, fonts);
  NothingKeptTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "nothing_kept_test.moc"
