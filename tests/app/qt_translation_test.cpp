// SPDX-FileCopyrightText: 2026 The Zentrolab developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Qt's own texts come in Russian when its translations are installed, and in
// English, with the program otherwise unchanged, when they are not.
#include "app/qt_translation.h"

#include <QFileDialog>
#include <QMenu>
#include <QMessageBox>
#include <QTemporaryDir>
#include <algorithm>
#include <memory>

#include "window_driver.h"

using zl::testing::WindowDriver;

namespace {

bool HasCyrillic(const QString& text) {
  return std::any_of(text.begin(), text.end(),
                     [](QChar c) { return c.script() == QChar::Script_Cyrillic; });
}

// The texts of a value field's context menu: Undo, Copy, Paste, Select All ...
QStringList ContextMenuTexts(WindowDriver& d) {
  const std::unique_ptr<QMenu> menu(d.get<QLineEdit>("Edit12")->createStandardContextMenu());
  QStringList texts;
  for (const QAction* action : menu->actions()) {
    if (!action->isSeparator()) texts << action->text();
  }
  return texts;
}

}  // namespace

// In this order: an installed translation stays for the rest of the run.
class QtTranslationTest : public QObject {
  Q_OBJECT

 private slots:
  void withoutTheTranslationQtStaysEnglish() {
    const QTemporaryDir empty;
    QVERIFY(!zl::InstallQtRussian(*qApp, empty.path()));
    WindowDriver d;
    QCOMPARE(d.text("Edit12"), QStringLiteral("0."));
    const QStringList texts = ContextMenuTexts(d);
    QVERIFY(!texts.isEmpty());
    for (const QString& text : texts) QVERIFY2(!HasCyrillic(text), qPrintable(text));
  }

  void withItQtSpeaksRussian() {
    QVERIFY2(zl::InstallQtRussian(*qApp), "is the Qt 6 translations package installed?");
    WindowDriver d;
    const QStringList texts = ContextMenuTexts(d);
    QVERIFY(!texts.isEmpty());
    for (const QString& text : texts) QVERIFY2(HasCyrillic(text), qPrintable(text));

    QMessageBox box;
    box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel);
    QVERIFY2(HasCyrillic(box.button(QMessageBox::Cancel)->text()),
             qPrintable(box.button(QMessageBox::Cancel)->text()));

    QFileDialog save(&d.window());
    save.setOption(QFileDialog::DontUseNativeDialog);
    save.setAcceptMode(QFileDialog::AcceptSave);
    QVERIFY2(HasCyrillic(save.labelText(QFileDialog::FileName)),
             qPrintable(save.labelText(QFileDialog::FileName)));
  }
};

QTEST_MAIN(QtTranslationTest)
#include "qt_translation_test.moc"
