// SPDX-FileCopyrightText: 2026 The Zentrolab developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The coil page and the page of useful calculations in the real window.
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QRadioButton>

#include "window_driver.h"

using zl::testing::WindowDriver;

class GroupPagesTest : public QObject {
  Q_OBJECT

 private slots:
  void coilGroupsComputeAsTheUserTypes() {
    WindowDriver d;
    d.type("Edit29", QStringLiteral("50"));
    d.type("Edit38", QStringLiteral("0.1"));
    QCOMPARE(d.text("Edit39"), QStringLiteral("31.416"));

    d.click("RadioButton12");  // direction L; the group's other buttons go out
    QVERIFY(!d.get<QRadioButton>("RadioButton11")->isChecked());
    QCOMPARE(d.text("Edit38"), QStringLiteral("0.1"));  // a direction alone computes nothing
    d.type("Edit39", QStringLiteral("100"));
    QCOMPARE(d.text("Edit38"), QStringLiteral("0.318"));

    d.type("Edit40", QStringLiteral("3"));
    d.type("Edit41", QStringLiteral("4"));
    QCOMPARE(d.text("Edit42"), QStringLiteral("5.000"));
    QCOMPARE(d.text("Edit38"), QStringLiteral("0.318"));  // the groups share nothing
    QVERIFY(d.errors().isEmpty());
  }

  void selectorsAndThePrecisionSwitchFormatTheNextResult() {
    WindowDriver d;
    d.type("Edit29", QStringLiteral("50"));
    auto* selector = d.get<QComboBox>("ComboBox1Is");
    d.showPageOf(selector);
    selector->setCurrentIndex(0);                      // "0"
    QCOMPARE(d.text("Edit39"), QStringLiteral("0."));  // a selector alone computes nothing
    d.type("Edit38", QStringLiteral("0.1"));
    QCOMPARE(d.text("Edit39"), QStringLiteral("31"));

    d.click("CheckBox20");  // on the Ohm's law page, for the whole program
    d.type("Edit33", QStringLiteral("50"));
    d.type("Edit34", QStringLiteral("100"));
    QCOMPARE(d.text("Edit35").size(), 2 + 1 + 16);
    QVERIFY(d.text("Edit35").startsWith(QStringLiteral("31.83098861837906")));
  }

  void batteryRunTimeIsSplitIntoItsThreeFields() {
    WindowDriver d;
    d.type("Edit27", QStringLiteral("1000"));
    d.type("Edit28", QStringLiteral("300"));
    QCOMPARE(d.text("Memo1"), QStringLiteral("3"));
    QCOMPARE(d.text("Edit36"), QStringLiteral("19"));
    QCOMPARE(d.text("Edit37"), QStringLiteral("59.4"));

    d.click("RadioButton6");  // current from capacity and run time
    d.type("Memo1", QStringLiteral("2"));
    d.type("Edit36", QStringLiteral("30"));
    d.type("Edit37", QStringLiteral("0"));
    QCOMPARE(d.text("Edit28"), QStringLiteral("400.000"));
  }

  void hoursFieldIsAOneLineField() {
    WindowDriver d;
    d.click("RadioButton4");  // capacity: computes from whatever the run time says
    d.type("Edit28", QStringLiteral("100"));
    auto* hours = d.get<QPlainTextEdit>("Memo1");
    d.type("Memo1", QStringLiteral("10"));
    QCOMPARE(d.text("Edit27"), QStringLiteral("1000.000"));

    QTest::keyClick(hours, Qt::Key_Return);
    QTest::keyClick(hours, Qt::Key_Enter);
    QCOMPARE(hours->toPlainText(), QStringLiteral("10"));
    d.paste("Memo1", QStringLiteral("1\n2\r\n"));
    QCOMPARE(hours->toPlainText(), QStringLiteral("12"));
    QCOMPARE(d.text("Edit27"), QStringLiteral("1200.000"));

    d.type("Memo1", QString(30, QLatin1Char('1')));
    QCOMPARE(hours->toPlainText(), QString(22, QLatin1Char('1')));
    QVERIFY(hours->document()->defaultTextOption().alignment() & Qt::AlignRight);
    QCOMPARE(hours->toolTip(),
             QString::fromUtf8("Для быстрого ввода значений используйте клавишу Tab"));
  }

  // The run time is written over hours typed in its place; the cursor stays.
  void hoursFieldBeingTypedInKeepsItsCursor() {
    WindowDriver d;
    d.type("Edit27", QStringLiteral("100000"));
    d.type("Edit28", QStringLiteral("1"));
    auto* hours = d.get<QPlainTextEdit>("Memo1");
    QCOMPARE(hours->toPlainText(), QStringLiteral("100000"));
    QTest::mouseClick(hours->viewport(), Qt::LeftButton);
    QTest::keyClick(hours, Qt::Key_Home);
    QTest::keyClick(hours, Qt::Key_Right);
    QTest::keyClick(hours, Qt::Key_Right);
    QTest::keyClicks(hours, QStringLiteral("7"));
    QCOMPARE(hours->toPlainText(), QStringLiteral("100000"));
    QCOMPARE(hours->textCursor().position(), 3);
  }

  // The hours field's own edits inside its text, as a value field takes
  // them: what passes the typing limit (22) is the characters just inserted,
  // never the text after the cursor, and the cursor stays where typing leaves
  // it. "\b" stands for Backspace; a row with a paste pastes `keys`.
  void hoursFieldEditsInsideItsText_data() {
    QTest::addColumn<QString>("start");
    QTest::addColumn<int>("cursor");
    QTest::addColumn<bool>("paste");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("cursorAfter");
    QTest::newRow("typed") << "12345" << 2 << false << "9"
                           << "129345" << 3;
    QTest::newRow("typed, the last that fits") << "123456789012345678901" << 5 << false << "98"
                                               << "1234596789012345678901" << 6;
    QTest::newRow("typed into a full field, then corrected")
        << "1234567890123456789012" << 5 << false << "7\b0"
        << "1234067890123456789012" << 5;
    QTest::newRow("pasted") << "12345" << 2 << true << "98"
                            << "1298345" << 4;
    QTest::newRow("pasted, what fits") << "12345678901234567890" << 5 << true << "987"
                                       << "1234598678901234567890" << 7;
    QTest::newRow("pasted with a line break") << "12345" << 2 << true << "9\n8"
                                              << "1298345" << 4;
  }
  void hoursFieldEditsInsideItsText() {
    QFETCH(QString, start);
    QFETCH(int, cursor);
    QFETCH(bool, paste);
    QFETCH(QString, keys);
    QFETCH(QString, text);
    QFETCH(int, cursorAfter);
    WindowDriver d;
    d.click("RadioButton4");  // capacity: the hours are only read
    d.type("Memo1", start);
    auto* hours = d.get<QPlainTextEdit>("Memo1");
    QTest::keyClick(hours, Qt::Key_Home);
    for (int i = 0; i < cursor; ++i) QTest::keyClick(hours, Qt::Key_Right);
    if (paste) {
      QApplication::clipboard()->setText(keys);
      QTest::keyClick(hours, Qt::Key_V, Qt::ControlModifier);
    } else {
      for (QChar key : keys) {
        if (key == QLatin1Char('\b'))
          QTest::keyClick(hours, Qt::Key_Backspace);
        else
          QTest::keyClicks(hours, key);
      }
    }
    QCOMPARE(hours->toPlainText(), text);
    QCOMPARE(hours->textCursor().position(), cursorAfter);
  }

  void clearResetsItsGroupOnlyAndComputesNothing() {
    WindowDriver d;
    d.type("Edit40", QStringLiteral("3"));
    d.type("Edit41", QStringLiteral("4"));
    d.type("Edit43", QStringLiteral("1000"));
    d.click("Button25");
    for (const char* field : {"Edit40", "Edit41", "Edit42"})
      QCOMPARE(d.text(field), QStringLiteral("0."));
    QCOMPARE(d.text("Edit43"), QStringLiteral("1000"));
    QVERIFY(d.get<QRadioButton>("RadioButton14")->isChecked());

    d.type("Edit27", QStringLiteral("1000"));
    d.type("Edit28", QStringLiteral("300"));
    d.click("Button17");
    for (const char* field : {"Edit27", "Edit28", "Memo1", "Edit36", "Edit37"})
      QCOMPARE(d.text(field), QStringLiteral("0."));
  }

  void errorsAreReportedAndTheWindowGoesOn() {
    WindowDriver d;
    d.click("RadioButton13");  // R from XL and Z
    d.type("Edit41", QStringLiteral("5"));
    d.type("Edit42", QStringLiteral("3"));
    QCOMPARE(d.errors(), QStringList{QStringLiteral("Invalid floating point operation.")});
    QCOMPARE(d.text("Edit40"), QStringLiteral("0."));
    d.paste("Edit42", QStringLiteral("13"));  // one edit: typing "1" first would fail again
    QCOMPARE(d.text("Edit40"), QStringLiteral("12.000"));

    d.type("Edit27", QStringLiteral("1e20"));  // a run time too long to split
    d.type("Edit28", QStringLiteral("1"));
    QCOMPARE(d.errors().size(), 2);
    QCOMPARE(d.text("Memo1"), QStringLiteral("0."));
  }

  void tabOrderRunsThroughTheGroupsThenTheSelectors() {
    const QStringList coil = {"Edit29",        "Edit38",      "Edit39",        "RadioButton11",
                              "Button23",      "Edit40",      "Edit41",        "Edit42",
                              "RadioButton14", "Button25",    "Edit43",        "Edit44",
                              "Edit45",        "Edit46",      "RadioButton17", "Button27",
                              "ComboBox1Is",   "ComboBox2Ps", "ComboBox3Dc"};
    const QStringList useful = {"Edit27",   "Edit28",       "Memo1",        "Edit36",
                                "Edit37",   "RadioButton5", "Button17",     "Edit30",
                                "Edit31",   "Edit32",       "RadioButton1", "Button19",
                                "Edit33",   "Edit34",       "Edit35",       "RadioButton8",
                                "Button20", "ComboBox1Ak",  "ComboBox2Tr",  "ComboBox3Cn"};
    for (const QStringList& order : {coil, useful}) {
      WindowDriver d;
      d.checkTabOrder(order);  // round to the tab bar and back, both ways
      if (QTest::currentTestFailed()) return;
    }
  }

  void captionLabelsNameTheirFields() {
    WindowDriver d;
    const std::pair<const char*, const char*> captions[] = {
        {"Edit29", "f тока"},
        {"Edit45", "Q"},
        {"Memo1", "T (раб.)"},
        {"Edit31", "h21э"},
        {"ComboBox1Ak", "Знаков после точки: С (ак.), І (р.), Т (р.)"}};
    for (const auto& [field, caption] : captions) {
      QLabel* label = nullptr;
      for (QLabel* l : d.window().findChildren<QLabel*>()) {
        if (l->buddy() == d.get(field)) label = l;
      }
      QVERIFY2(label, field);
      QCOMPARE(label->text(), QString::fromUtf8(caption));
    }
  }
};

QTEST_MAIN(GroupPagesTest)
#include "group_pages_test.moc"
