// SPDX-FileCopyrightText: 2026 The Zentrolab developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The keyboard in the real window: Enter on buttons, page turns that select,
// and keys that change nothing.
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QStyle>
#include <QStyleFactory>

#include "window_driver.h"

using zl::testing::WindowDriver;

class KeyboardTest : public QObject {
  Q_OBJECT

 private slots:
  // With the input lock on, typing computes nothing and neither does Enter in a
  // field; the compute button computes, pressed with Enter once focused or clicked.
  void lockLeavesOnlyTheComputeButton_data() {
    QTest::addColumn<QString>("lock");
    QTest::addColumn<QStringList>("typing");  // field, text, field, text
    QTest::addColumn<QString>("button");
    QTest::addColumn<bool>("click");  // or Enter on the focused button
    QTest::addColumn<QString>("result");
    QTest::addColumn<QString>("text");
    struct Page {
      const char* name;
      const char* lock;
      QStringList typing;
      const char* button;
      const char* result;
      const char* text;
    };
    const Page pages[] = {
        {"Ohm's law", "CheckBox10", {"Edit12", "12", "Edit14", "4"}, "Button6", "Edit13", "3.000"},
        {"resistors", "CheckBox2", {"Edit1", "100", "Edit2", "100"}, "Button1", "Edit11", "50.000"},
        {"capacitors",
         "CheckBox17",
         {"Edit16", "100", "Edit17", "100"},
         "Button11",
         "Edit26",
         "50.000"},
        {"inductors", "CheckBox25", {"Edit47", "2", "Edit48", "2"}, "Button28", "Edit57", "1.000"},
    };
    for (const Page& p : pages) {
      for (const bool click : {false, true}) {
        QTest::addRow("%s, %s", p.name, click ? "click" : "Enter")
            << p.lock << p.typing << p.button << click << p.result << p.text;
      }
    }
  }
  void lockLeavesOnlyTheComputeButton() {
    QFETCH(QString, lock);
    QFETCH(QStringList, typing);
    QFETCH(QString, button);
    QFETCH(bool, click);
    QFETCH(QString, result);
    QFETCH(QString, text);
    WindowDriver d;
    d.click(lock);
    d.typeRows(typing);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);  // in the last field typed
    QCOMPARE(d.text(result), QStringLiteral("0."));

    if (click) {
      d.click(button);
    } else {
      d.get(button)->setFocus(Qt::TabFocusReason);
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    }
    QCOMPARE(d.text(result), text);
    QVERIFY(d.errors().isEmpty());
  }

  void enterOnTheKeypadPressesAClearButton() {
    WindowDriver d;
    d.type("Edit40", QStringLiteral("3"));
    d.type("Edit41", QStringLiteral("4"));
    QCOMPARE(d.text("Edit42"), QStringLiteral("5.000"));
    d.get("Button25")->setFocus(Qt::TabFocusReason);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Enter, Qt::KeypadModifier);
    for (const char* field : {"Edit40", "Edit41", "Edit42"})
      QCOMPARE(d.text(field), QStringLiteral("0."));
  }

  // Ctrl+Tab turns the pages; the field that takes the focus has its text
  // selected, so typing replaces it, as after Tab.
  void pageTurnFromTheKeyboardSelectsTheField() {
    WindowDriver d;
    d.type("Edit12", QStringLiteral("12"));
    for (const char* first : {"Edit1", "Edit16", "Edit47", "Edit29", "Edit27", "Edit12"}) {
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ControlModifier);
      auto* field = d.get<QLineEdit>(first);
      QVERIFY2(field->hasFocus(), first);
      QCOMPARE(field->selectedText(), field->text());
    }
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("7"));
    QCOMPARE(d.text("Edit12"), QStringLiteral("7"));

    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab,
                    Qt::ControlModifier | Qt::ShiftModifier);
    auto* battery = d.get<QLineEdit>("Edit27");
    QVERIFY(battery->hasFocus());
    QCOMPARE(battery->selectedText(), QStringLiteral("0."));
  }

  void mouseAndTheHoursFieldSelectNothing() {
    WindowDriver d;
    auto* r = d.get<QLineEdit>("Edit14");
    QTest::mouseClick(r, Qt::LeftButton);
    QVERIFY(r->hasFocus());
    QVERIFY(!r->hasSelectedText());

    d.get("Edit28")->setFocus(Qt::TabFocusReason);
    d.showPageOf(d.get("Edit28"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    auto* hours = d.get<QPlainTextEdit>("Memo1");
    QVERIFY(hours->hasFocus());
    QVERIFY(!hours->textCursor().hasSelection());
  }

  // F10 opens the first menu with its first command selected under every
  // style: F10 Enter saves, F10 Down Enter exits. Alt alone reaches the
  // menu bar where the style offers it, and no command has a key or a letter
  // of its own.
  void f10OpensTheFirstMenu_data() {
    QTest::addColumn<QString>("style");
    for (const char* style : {"Fusion", "Windows", "Adwaita", "Adwaita-Dark"}) {
      if (QStyleFactory::keys().contains(QLatin1String(style), Qt::CaseInsensitive))
        QTest::newRow(style) << QString::fromLatin1(style);
    }
  }
  void f10OpensTheFirstMenu() {
    QFETCH(QString, style);
    QApplication::setStyle(style);
    WindowDriver d;
    auto* bar = d.window().menuBar();
    auto* file = d.get<QMenu>("N1");
    for (const QAction* command : d.window().findChildren<QAction*>()) {
      QVERIFY2(command->shortcut().isEmpty(), qPrintable(command->text()));
      QVERIFY2(!command->text().contains(QLatin1Char('&')), qPrintable(command->text()));
    }

    d.type("Edit12", QStringLiteral("1"));
    int saves = 0;  // the save dialog, asked for
    d.window().setSaveFileAsker([&saves](const QString&) {
      ++saves;
      return std::optional<QString>();
    });
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F10);
    QTRY_COMPARE(QApplication::activePopupWidget(), file);
    QCOMPARE(file->activeAction()->objectName(), QStringLiteral("N6"));  // "Сохранить результат"
    QTest::keyClick(file, Qt::Key_Return);
    QTRY_COMPARE(saves, 1);
    QTRY_VERIFY(!QApplication::activePopupWidget());

    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F10);
    QTRY_COMPARE(QApplication::activePopupWidget(), file);
    QTest::keyClick(file, Qt::Key_Down);
    QCOMPARE(file->activeAction()->objectName(), QStringLiteral("N5"));  // "Выход"
    QTest::keyClick(file, Qt::Key_Return);
    QTRY_VERIFY(!d.window().isVisible());
    d.window().show();
    QVERIFY(QTest::qWaitForWindowActive(&d.window()));

    if (d.window().style()->styleHint(QStyle::SH_MenuBar_AltKeyNavigation)) {
      d.get("Edit12")->setFocus();
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Alt);
      QCOMPARE(bar->activeAction(), file->menuAction());
      QTest::keyClick(bar, Qt::Key_Escape);
    }
    QApplication::setStyle(QStringLiteral("Fusion"));
  }

  // The keypad's decimal key types a point whatever the layout says (a comma
  // in a Russian one); the main keyboard's comma stays a comma.
  void keypadDecimalKeyTypesAPoint_data() {
    QTest::addColumn<QString>("field");
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("layoutText");  // what the layout gives the key
    QTest::addColumn<bool>("keypad");
    QTest::addColumn<QString>("typed");
    QTest::newRow("keypad comma") << "Edit30" << int(Qt::Key_Comma) << "," << true << "1.5";
    QTest::newRow("keypad point") << "Edit30" << int(Qt::Key_Period) << "." << true << "1.5";
    QTest::newRow("hours field") << "Memo1" << int(Qt::Key_Comma) << "," << true << "1.5";
    QTest::newRow("main comma") << "Edit30" << int(Qt::Key_Comma) << "," << false << "1,5";
  }
  void keypadDecimalKeyTypesAPoint() {
    QFETCH(QString, field);
    QFETCH(int, key);
    QFETCH(QString, layoutText);
    QFETCH(bool, keypad);
    QFETCH(QString, typed);
    WindowDriver d;
    d.type(field, QStringLiteral("1"));
    QWidget* focused = QApplication::focusWidget();
    const Qt::KeyboardModifiers modifiers = keypad ? Qt::KeypadModifier : Qt::NoModifier;
    QKeyEvent press(QEvent::KeyPress, key, modifiers, layoutText);
    QKeyEvent release(QEvent::KeyRelease, key, modifiers, layoutText);
    QApplication::sendEvent(focused, &press);
    QApplication::sendEvent(focused, &release);
    QTest::keyClick(focused, Qt::Key_5, keypad ? Qt::KeypadModifier : Qt::NoModifier);
    QCOMPARE(d.text(field), typed);
  }

  // A click into a precision selector selects its one character: the digit
  // typed next replaces it.
  void clickIntoASelectorSelectsItsDigit() {
    WindowDriver d;
    auto* selector = d.get<QComboBox>("ComboBox2Tr");
    d.showPageOf(selector);
    QLineEdit* text = selector->lineEdit();
    QVERIFY(text);
    for (const char* digit : {"5", "0"}) {
      QTest::mouseClick(text, Qt::LeftButton, {}, text->rect().center());
      QVERIFY(text->hasFocus());
      QCOMPARE(text->selectedText(), selector->currentText());
      QTest::keyClicks(text, QString::fromLatin1(digit));
      QCOMPARE(selector->currentText(), QString::fromLatin1(digit));
    }
  }

  // A key past the typing limit changes nothing and runs nothing: in a page
  // that fails with an error on every calculation, each real change shows one
  // error and the keys the limit drops show none.
  void keysPastTheLimitRunNothing_data() {
    QTest::addColumn<QStringList>("failing");  // clicks, then field, text pairs
    QTest::addColumn<QString>("field");
    QTest::addColumn<int>("limit");
    // P = U * I with U infinite and I = 0: an invalid operation.
    QTest::newRow("value field") << QStringList{"CheckBox9", "Edit12", "1e6000"} << "Edit15" << 27;
    // An infinite run time cannot be split into hours, minutes and seconds.
    QTest::newRow("hours field") << QStringList{"", "Edit27", "1e6000", "Edit28", "1"} << "Memo1"
                                 << 22;
  }
  void keysPastTheLimitRunNothing() {
    QFETCH(QStringList, failing);
    QFETCH(QString, field);
    QFETCH(int, limit);
    WindowDriver d;
    if (!failing.first().isEmpty()) d.click(failing.first());
    d.typeRows(failing.mid(1));
    const qsizetype before = d.errors().size();
    QCOMPARE(before, 1);

    d.type(field, QString(limit + 13, QLatin1Char('1')));
    QCOMPARE(d.text(field), QString(limit, QLatin1Char('1')));
    QCOMPARE(d.errors().size() - before, limit);
  }
};

QTEST_MAIN(KeyboardTest)
#include "keyboard_test.moc"
