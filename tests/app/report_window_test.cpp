// SPDX-FileCopyrightText: 2026 The Zentrolab developers
// SPDX-License-Identifier: GPL-3.0-or-later
// File > "Сохранить результат" in the real window: the dialog, the file on
// disk, cancelling, and failures that keep every file and the page. Device
// nodes and permission bits are POSIX file semantics: their cases are built
// only there.
#include <QtGlobal>
#ifdef Q_OS_UNIX
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>
#endif

#include <QAction>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QMap>
#include <QMessageBox>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTimer>
#include <optional>

#include "cp1251_oracle.h"
#include "pages/page_table.h"
#include "report/page_reports.h"
#include "window_driver.h"

using zl::testing::WindowDriver;

namespace {

const QString kProposed = QString::fromUtf8("Результат1.txt");

QByteArray ReadFile(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return {};
  return file.readAll();
}

void WriteFile(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
    qFatal("cannot prepare %s", qPrintable(path));
}

// Every file and folder below `root` with its content, to see that nothing changed.
QMap<QString, QByteArray> Snapshot(const QString& root) {
  QMap<QString, QByteArray> entries;
  QDirIterator it(root, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                  QDirIterator::Subdirectories);
  while (it.hasNext()) {
    const QString path = it.next();
    entries[path] = it.fileInfo().isDir() ? QByteArray("<folder>") : ReadFile(path);
  }
  return entries;
}

// A value line: label, field text and unit joined directly.
QString Value(const char* label, const char* text, const char* unit) {
  return QString::fromUtf8(label) + QString::fromUtf8(text) + QString::fromUtf8(unit);
}

void SaveFromMenu(WindowDriver& d) {
  d.window().findChild<QAction*>(QStringLiteral("N6"))->trigger();
}

}  // namespace

class ReportWindowTest : public QObject {
  Q_OBJECT

 private slots:
  void eachPageWritesItsOwnReport_data() {
    QTest::addColumn<int>("tab");
    QTest::addColumn<QString>("heading");
    QTest::addColumn<int>("lines");
    QTest::addColumn<QString>("lastLine");
    auto row = [](const char* page, int tab, const char* heading, int lines, const QString& last) {
      QTest::newRow(page) << tab << QString::fromUtf8(heading) << lines << last;
    };
    row("Ohm's law", 0, "Вычислить силу тока (I=U/R):", 5, Value("P = ", "0.", " Ватт"));
    row("resistors", 1, "Параллельное соединение резисторов:", 12, Value("Rобщ = ", "0.", " Ом"));
    row("capacitors", 2, "Последовательное соединение конденсаторов:", 12,
        Value("Cобщ = ", "0.", " нФ"));
    row("inductors", 3, "Параллельное соединение катушек индуктивности:", 12,
        Value("Lобщ = ", "0.", " Гн"));
    row("coil", 4, "Расчет индуктивного сопротивления катушки переменному току:", 18,
        Value("R (акт.сопр.) = ", "0.", " Ом"));
    row("useful calculations", 5, "Расчет времени работы аккумулятора:", 17,
        Value("Xc = ", "0.", " Ом"));
  }

  void eachPageWritesItsOwnReport() {
    QFETCH(int, tab);
    QFETCH(QString, heading);
    QFETCH(int, lines);
    QFETCH(QString, lastLine);
    WindowDriver d;
    QTemporaryDir dir;
    QString path = dir.filePath(kProposed);
    d.window().setSaveFileAsker([&](const QString&) { return path; });
    d.get<QTabWidget>("PageControl1")->setCurrentIndex(tab);
    SaveFromMenu(d);

    const QByteArray bytes = ReadFile(path);
    QVERIFY(!bytes.startsWith("\xEF\xBB\xBF"));
    QCOMPARE(bytes.count("\r\n"), lines);
    QCOMPARE(bytes.count('\r'), lines);
    QCOMPARE(bytes.count('\n'), lines);
    QVERIFY(bytes.endsWith("\r\n"));
    const QList<QByteArray> split = bytes.chopped(2).split('\n');
    const auto decoded = [](const QByteArray& line) {
      return QString::fromStdString(zl::testing::Utf8FromCp1251(line.toStdString()));
    };
    QCOMPARE(decoded(split.first().chopped(1)), heading);
    QCOMPARE(decoded(split.last()), lastLine);
    QVERIFY(d.errors().isEmpty());
  }

  void aSheetWithoutAReportOfItsOwnGivesTheResistorReport() {
    WindowDriver d;
    const auto lines = [&](const zl::Report& report) {
      return zl::ReportLines(report, d.window().form());
    };
    QCOMPARE(lines(zl::PageReport("TabSheet7")), lines(zl::BuildReport(zl::kResistorReport)));
  }

  void cancelWritesNothing() {
    WindowDriver d;
    QTemporaryDir dir;
    int asked = 0;
    d.window().setSaveFileAsker([&](const QString&) {
      ++asked;
      return std::optional<QString>();
    });
    d.type("Edit12", QStringLiteral("12"));
    SaveFromMenu(d);
    QCOMPARE(asked, 1);
    QVERIFY(Snapshot(dir.path()).isEmpty());
    QVERIFY(d.errors().isEmpty());
    QCOMPARE(d.text("Edit12"), QStringLiteral("12"));
  }

  // The name chosen last is not proposed again; no extension is added; an
  // existing file is replaced whole.
  void proposesTheSameNameEachTime() {
    WindowDriver d;
    QTemporaryDir dir;
    QStringList proposed;
    QString answer;
    d.window().setSaveFileAsker([&](const QString& name) {
      proposed << name;
      return answer;
    });

    answer = dir.filePath(QStringLiteral("mine"));
    SaveFromMenu(d);
    QVERIFY(QFileInfo::exists(answer));
    QVERIFY(!QFileInfo::exists(answer + QStringLiteral(".txt")));

    answer = dir.filePath(kProposed);
    WriteFile(answer, QByteArray(4000, 'x'));
    SaveFromMenu(d);
    QCOMPARE(ReadFile(answer), ReadFile(dir.filePath(QStringLiteral("mine"))));
    QCOMPARE(proposed, QStringList({kProposed, kProposed}));
    QCOMPARE(Snapshot(dir.path()).size(), 2);  // no temporary file left behind
    QVERIFY(d.errors().isEmpty());
  }

  void failureShowsTheMessageAndKeepsEverything_data() {
    QTest::addColumn<QString>("kind");
    QTest::newRow("a folder") << QStringLiteral("folder");
    QTest::newRow("beneath a file") << QStringLiteral("beneath a file");
    QTest::newRow("in a missing folder") << QStringLiteral("missing folder");
    QTest::newRow("a name too long") << QStringLiteral("long name");
#ifdef Q_OS_UNIX
    QTest::newRow("in a read-only folder") << QStringLiteral("read-only folder");
    QTest::newRow("a read-only file") << QStringLiteral("read-only file");
#endif
  }

  void failureShowsTheMessageAndKeepsEverything() {
    QFETCH(QString, kind);
    QTemporaryDir dir;
    const QString existing = dir.filePath(kProposed);
    WriteFile(existing, "the report saved before\r\n");
    QString path;
    if (kind == QStringLiteral("folder")) {
      path = dir.filePath(QStringLiteral("folder"));
      QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("folder")));
      WriteFile(path + QStringLiteral("/inside.txt"), "kept");
    } else if (kind == QStringLiteral("beneath a file")) {
      path = existing + QStringLiteral("/") + kProposed;
    } else if (kind == QStringLiteral("missing folder")) {
      path = dir.filePath(QStringLiteral("missing/") + kProposed);
    } else if (kind == QStringLiteral("long name")) {
      path = dir.filePath(QString(300, QLatin1Char('x')) + QStringLiteral(".txt"));
    } else {
#ifdef Q_OS_UNIX
      path = existing;
      const QString locked = kind == QStringLiteral("read-only file") ? existing : dir.path();
      QFile::setPermissions(locked, QFile::ReadOwner | QFile::ExeOwner);
      if (access(qPrintable(locked), W_OK) == 0) QSKIP("this user may write where nobody may");
#endif
    }
    const auto before = Snapshot(dir.path());

    WindowDriver d;
    d.window().setSaveFileAsker([&](const QString&) { return path; });
    d.get<QTabWidget>("PageControl1")->setCurrentIndex(2);
    d.type("Edit16", QStringLiteral("47"));
    SaveFromMenu(d);
    QFile::setPermissions(dir.path(),
                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);  // to clean up

    QCOMPARE(d.errors(), QStringList({QStringLiteral("Cannot create file ") + path + "."}));
    QCOMPARE(Snapshot(dir.path()), before);
    QCOMPARE(d.get<QTabWidget>("PageControl1")->currentIndex(), 2);
    QCOMPARE(d.text("Edit16"), QStringLiteral("47"));
  }

#ifdef Q_OS_UNIX
  // A device is written into, never replaced by a file: a full one gives the message.
  void aFullDeviceGivesTheMessageAndStaysADevice() {
    QTemporaryDir dir;
    QString device = QStringLiteral("/dev/full");
    if (geteuid() == 0) {  // root could replace /dev/full itself: a node of our own
      device = dir.filePath(QStringLiteral("full"));
      if (mknod(qPrintable(device), S_IFCHR | 0666, makedev(1, 7)) != 0)
        QSKIP("no device node can be made here");
    }
    WindowDriver d;
    d.window().setSaveFileAsker([&](const QString&) { return device; });
    SaveFromMenu(d);

    QCOMPARE(d.errors(), QStringList({QStringLiteral("Cannot create file ") + device + "."}));
    struct stat status {};
    QCOMPARE(stat(qPrintable(device), &status), 0);
    QVERIFY(S_ISCHR(status.st_mode));
    const auto left =
        QDir(dir.path())
            .entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System);
    QCOMPARE(left.size(), geteuid() == 0 ? 1 : 0);  // no temporary file beside it
  }
#endif

  // The real dialog, answered from inside its own event loop: a name chosen,
  // then cancelled. It opens in the working folder, made a temporary one so
  // that a fault writes nowhere else.
  void realDialogProposesTheNameAndReplacesWithoutAsking() {
    SKIP_WITHOUT_QT_SAVE_DIALOG();
    WindowDriver d;
    QTemporaryDir dir;
    const QString workingFolder = QDir::currentPath();
    QDir::setCurrent(dir.path());
    const auto restore = qScopeGuard([&] { QDir::setCurrent(workingFolder); });
    const QString existing = dir.filePath(QStringLiteral("earlier.txt"));
    WriteFile(existing, "earlier");
    const QString fresh = dir.filePath(QStringLiteral("fresh"));
    const QString cancel;
    for (const QString& choice : {existing, fresh, cancel}) {
      QString proposed;
      QStringList filters;
      QString title;
      QString suffix;
      bool confirms = true;
      bool asked = false;
      QTimer::singleShot(0, &d.window(), [&] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (!dialog) qFatal("no save dialog");
        proposed = QFileInfo(dialog->selectedFiles().value(0)).fileName();
        filters = dialog->nameFilters();
        title = dialog->windowTitle();
        suffix = dialog->defaultSuffix();
        confirms = !dialog->testOption(QFileDialog::DontConfirmOverwrite);
        if (choice == cancel) {
          dialog->reject();
          return;
        }
        dialog->selectFile(choice);
        static_cast<QDialog*>(dialog)->accept();  // QFileDialog hides it
      });
      // A question before replacing the file would be answered "Yes" and noted.
      QTimer answerQuestions;
      answerQuestions.callOnTimeout([&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box || !box->button(QMessageBox::Yes)) return;
        asked = true;
        box->button(QMessageBox::Yes)->click();
      });
      answerQuestions.start(10);
      SaveFromMenu(d);
      answerQuestions.stop();
      QCOMPARE(proposed, kProposed);
      QCOMPARE(filters, QStringList({QFileDialog::tr("All Files (*)")}));  // filters nothing
      QCOMPARE(title, QFileDialog::tr("Save As"));                         // the toolkit's own
      QVERIFY(suffix.isEmpty());
      QVERIFY(!confirms);
      QVERIFY(!asked);
      if (choice == cancel) continue;
      QVERIFY(ReadFile(choice).startsWith("\xC2\xFB\xF7\xE8\xF1\xEB\xE8\xF2\xFC"));  // "Вычислить"
    }
    QCOMPARE(Snapshot(dir.path()).size(), 2);  // nothing from the cancelled one
    QVERIFY(d.errors().isEmpty());
  }
};

QTEST_MAIN(ReportWindowTest)
#include "report_window_test.moc"
