// SPDX-FileCopyrightText: 2026 The Zentrolab developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "window_driver.h"

using zl::testing::WindowDriver;

class OhmPageTest : public QObject {
  Q_OBJECT

 private slots:
  void computesCurrentAsTheUserTypes() {
    WindowDriver d;
    d.type("Edit12", QStringLiteral("12"));
    QCOMPARE(d.text("Edit13"), QStringLiteral("0."));  // R is still 0
    d.type("Edit14", QStringLiteral("4"));
    QCOMPARE(d.text("Edit13"), QStringLiteral("3.000"));
    d.type("Edit14", QStringLiteral("30"));
    QCOMPARE(d.text("Edit13"), QStringLiteral("0.400"));
  }

  // Each mode writes its own field as soon as the sum allows, so the inputs are
  // typed in an order that leaves the result field to the mode.
  void modeResults_data() {
    QTest::addColumn<QString>("mode");
    QTest::addColumn<QStringList>("typing");  // field, text, field, text ...
    QTest::addColumn<QString>("result");
    QTest::addColumn<QString>("text");
    QTest::newRow("I=U/R below 0.1")
        << "CheckBox7" << QStringList{"Edit12", "1", "Edit14", "30"} << "Edit13"
        << "0.0333";
    QTest::newRow("U=I*R negative")
        << "CheckBox6" << QStringList{"Edit14", "-3", "Edit13", "2", "Edit12", "5"} << "Edit12"
        << "-6";
    QTest::newRow("P=I*I*R") << "CheckBox18" << QStringList{"Edit13", "2", "Edit14", "3"}
                             << "Edit15"
                             << "12.000";
    QTest::newRow("R=U/I needs I > 0")
        << "CheckBox8" << QStringList{"Edit12", "5", "Edit13", "0"} << "Edit14"
        << "0.";
    QTest::newRow("I=P/U needs U > 0")
        << "CheckBox12" << QStringList{"Edit15", "5", "Edit12", "-1"} << "Edit13"
        << "0.";
  }
  void modeResults() {
    QFETCH(QString, mode);
    QFETCH(QStringList, typing);
    QFETCH(QString, result);
    QFETCH(QString, text);
    WindowDriver d;
    d.click(mode);
    d.typeRows(typing);
    QCOMPARE(d.text(result), text);
  }

  void maximumPrecisionShowsSixteenDecimals() {
    WindowDriver d;
    d.click("CheckBox20");
    d.type("Edit12", QStringLiteral("1"));
    d.type("Edit14", QStringLiteral("3"));
    QCOMPARE(d.text("Edit13"), QStringLiteral("0.3333333333333333"));
  }

  // A result written into a field the user is not in shows its first
  // characters: a long one would otherwise show only its tail.
  void longResultShowsItsBeginning() {
    WindowDriver d;
    d.click("CheckBox20");
    d.click("CheckBox6");  // U = I * R
    d.type("Edit14", QStringLiteral("1"));
    d.type("Edit13", QStringLiteral("123456789.2333"));
    auto* u = d.get<QLineEdit>("Edit12");
    QVERIFY(!u->hasFocus());
    QVERIFY(u->text().startsWith(QStringLiteral("123456789.233")));
    QCOMPARE(u->text().size(), 26);
    QCOMPARE(u->cursorPosition(), 0);
  }

  // Typing into the result field: the page writes the result over the typed
  // text, and the cursor stays where the user put it.
  void fieldBeingTypedInKeepsItsCursor() {
    WindowDriver d;
    d.type("Edit12", QStringLiteral("12"));
    d.type("Edit14", QStringLiteral("4"));
    auto* i = d.get<QLineEdit>("Edit13");
    QTest::mouseClick(i, Qt::LeftButton);
    QTest::keyClick(i, Qt::Key_Home);
    QTest::keyClick(i, Qt::Key_Right);
    QTest::keyClicks(i, QStringLiteral("9"));  // "39.000", written back as "3.000"
    QCOMPARE(i->text(), QStringLiteral("3.000"));
    QCOMPARE(i->cursorPosition(), 2);
  }

  void zeroSumComputesNothing() {
    WindowDriver d;
    d.type("Edit12", QStringLiteral("-4"));
    d.type("Edit14", QStringLiteral("4"));
    QCOMPARE(d.text("Edit13"), QStringLiteral("0."));
  }

  void modeClickSwitchesFieldsWithoutComputing() {
    WindowDriver d;
    d.type("Edit12", QStringLiteral("12"));
    d.type("Edit14", QStringLiteral("4"));
    d.click("CheckBox9");  // P = U * I
    QVERIFY(d.get<QCheckBox>("CheckBox9")->isChecked());
    QVERIFY(!d.get<QCheckBox>("CheckBox7")->isChecked());
    QVERIFY(!d.get("Edit14")->isEnabled());
    QVERIFY(d.get("Edit15")->isEnabled());
    QCOMPARE(d.text("Edit15"), QStringLiteral("0."));  // no recalculation on a mode change

    d.click("CheckBox9");  // clicking the checked mode keeps it checked
    QVERIFY(d.get<QCheckBox>("CheckBox9")->isChecked());
    const char* others[] = {"CheckBox6",  "CheckBox7",  "CheckBox8", "CheckBox18",
                            "CheckBox19", "CheckBox11", "CheckBox12"};
    for (const char* box : others) QVERIFY(!d.get<QCheckBox>(box)->isChecked());

    d.click("Button6");
    QCOMPARE(d.text("Edit15"), QStringLiteral("36.000"));
  }

  void overflowShowsTheErrorAndTheWindowGoesOn() {
    WindowDriver d;
    d.click("CheckBox9");
    d.type("Edit12", QStringLiteral("1e4000"));  // times I = 0
    QCOMPARE(d.text("Edit15"), QStringLiteral("0"));
    d.paste("Edit13", QStringLiteral("1e4000"));
    QCOMPARE(d.errors(), QStringList{QStringLiteral("Floating point overflow.")});
    QCOMPARE(d.text("Edit15"), QStringLiteral("0"));
    d.type("Edit13", QStringLiteral("2"));
    QCOMPARE(d.text("Edit15"), QStringLiteral("2.00000000000000E+4000"));
    d.type("Edit12", QStringLiteral("3"));
    QCOMPARE(d.text("Edit15"), QStringLiteral("6.000"));
    QCOMPARE(d.errors().size(), 1);
  }

  void zeroFillLetsTheResultFieldEndAtZero() {
    WindowDriver d;
    d.type("Edit12", QStringLiteral("12"));
    d.type("Edit14", QStringLiteral("4"));
    QCOMPARE(d.text("Edit13"), QStringLiteral("3.000"));
    d.click("Button9");
    QCOMPARE(d.text("Edit12"), QStringLiteral("0."));
    QCOMPARE(d.text("Edit13"), QStringLiteral("0"));
    QCOMPARE(d.text("Edit14"), QStringLiteral("0."));
    QCOMPARE(d.text("Edit15"), QStringLiteral("0."));
  }

  void guardedButtonsComputeNothing() {
    WindowDriver d;
    d.type("Edit12", QStringLiteral("12"));
    d.type("Edit14", QStringLiteral("4"));
    d.type("Edit13", QStringLiteral("-3"));  // the nested run rewrites I at once
    QCOMPARE(d.text("Edit13"), QStringLiteral("3.000"));
    d.click("Button7");  // clear all but the result: U, R, P emptied, nothing computed
    QCOMPARE(d.text("Edit12"), QString());
    QCOMPARE(d.text("Edit13"), QStringLiteral("3.000"));
    QCOMPARE(d.text("Edit14"), QString());
    QCOMPARE(d.text("Edit15"), QString());
  }
};

QTEST_MAIN(OhmPageTest)
#include "ohm_page_test.moc"
