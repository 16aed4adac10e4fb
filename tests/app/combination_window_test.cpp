// SPDX-FileCopyrightText: 2026 The Zentrolab developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <QLabel>

#include "window_driver.h"

using zl::testing::WindowDriver;

namespace {

QStringList Texts(WindowDriver& d, std::initializer_list<const char*> fields) {
  QStringList texts;
  for (const char* field : fields) texts << d.text(field);
  return texts;
}

}  // namespace

class CombinationWindowTest : public QObject {
  Q_OBJECT

 private slots:
  void resistorsInParallelThenInSeries() {
    WindowDriver d;
    d.type("Edit1", QStringLiteral("100"));
    d.type("Edit2", QStringLiteral("100"));
    QCOMPARE(d.text("Edit11"), QStringLiteral("50.000"));
    d.click("CheckBox4");
    QVERIFY(!d.get<QCheckBox>("CheckBox5")->isChecked());
    QCOMPARE(d.text("Edit11"), QStringLiteral("50.000"));  // the rule applies from the next edit
    d.type("Edit2", QStringLiteral("100"));
    QCOMPARE(d.text("Edit11"), QStringLiteral("200.000"));
    d.click("CheckBox4");  // unchecking it checks the partner again
    QVERIFY(d.get<QCheckBox>("CheckBox5")->isChecked());
  }

  void firstElementFromTheTotal() {
    WindowDriver d;
    d.click("CheckBox1");
    d.click("CheckBox4");
    d.type("Edit11", QStringLiteral("100"));
    QCOMPARE(d.text("Edit1"), QStringLiteral("0."));  // the sum of the elements is 0
    d.type("Edit1", QStringLiteral("1"));             // element 1 counts in that sum
    QCOMPARE(d.text("Edit1"), QStringLiteral("100.000"));
    d.click("CheckBox5");
    d.type("Edit2", QStringLiteral("100"));
    d.type("Edit11", QStringLiteral("50"));
    QCOMPARE(d.text("Edit1"), QStringLiteral("100.000"));
  }

  void unitSwitchConvertsAndRelabels() {
    WindowDriver d;
    d.type("Edit1", QStringLiteral("1500"));
    QCOMPARE(d.text("Edit11"), QStringLiteral("1500.000"));
    d.click("CheckBox3");
    QCOMPARE(d.text("Edit1"), QStringLiteral("1.500"));
    QCOMPARE(d.text("Edit2"), QStringLiteral("0"));
    QCOMPARE(d.text("Edit11"), QStringLiteral("1.500"));
    QCOMPARE(d.get<QLabel>("Label12")->text(), QString::fromUtf8("кОм"));
    QCOMPARE(d.get<QLabel>("Label22")->text(), QString::fromUtf8("кОм"));
    d.click("CheckBox3");
    QCOMPARE(d.text("Edit1"), QStringLiteral("1500.000"));
    QCOMPARE(d.get<QLabel>("Label13")->text(), QString::fromUtf8("Ом"));
  }

  void unitSwitchOverflowStopsAtThatField() {
    WindowDriver d;
    d.type("Edit47", QStringLiteral("5"));
    d.type("Edit48", QStringLiteral("1e4931"));
    d.click("CheckBox24");  // henries to millihenries multiplies by 1000
    QCOMPARE(d.errors(), QStringList{QStringLiteral("Floating point overflow.")});
    QCOMPARE(d.text("Edit47"), QStringLiteral("5000.000"));
    QCOMPARE(d.text("Edit48"), QStringLiteral("1e4931"));
    QCOMPARE(d.text("Edit49"), QStringLiteral("0."));
    QCOMPARE(d.get<QLabel>("Label110")->text(), QString::fromUtf8("Гн"));
    d.type("Edit48", QStringLiteral("5000"));  // the window goes on
    QCOMPARE(d.text("Edit57"), QStringLiteral("2500.000"));
  }

  void capacitorCorrectionRecalculatesTheTotal() {
    WindowDriver d;
    d.type("Edit16", QStringLiteral("2"));
    d.type("Edit17", QStringLiteral("-1"));
    QCOMPARE(d.text("Edit26"), QStringLiteral("2.000"));
    d.click("Button15");
    QCOMPARE(d.text("Edit17"), QStringLiteral("1.000"));
    QCOMPARE(d.text("Edit26"), QStringLiteral("0.667"));
  }

  void resistorCorrectionVisitsElementsThenTheTotal() {
    WindowDriver d;
    d.click("CheckBox2");  // the lock keeps typing from rewriting the total
    d.type("Edit3", QStringLiteral("-2"));
    d.type("Edit11", QStringLiteral("-1"));
    d.type("Edit4", QStringLiteral("-5,5"));
    d.click("Button5");
    QCOMPARE(Texts(d, {"Edit3", "Edit4", "Edit11"}), (QStringList{"2.000", "-5,5", "1.000"}));
  }

  void zeroFillIsSilentOnlyOnTheCapacitorPage() {
    WindowDriver d;
    d.type("Edit16", QStringLiteral("2"));
    d.type("Edit17", QStringLiteral("2"));
    d.click("Button14");
    for (const char* f : {"Edit16", "Edit17", "Edit26"}) QCOMPARE(d.text(f), QStringLiteral("0."));

    d.type("Edit1", QStringLiteral("100"));
    d.type("Edit2", QStringLiteral("100"));
    d.click("Button3");  // each write recalculates; the total is written last
    for (const char* f : {"Edit1", "Edit2", "Edit11"}) QCOMPARE(d.text(f), QStringLiteral("0."));
  }

  // Elements, total, the boxes from top to bottom, the buttons from top to bottom.
  void tabOrderRunsDownTheColumns_data() {
    QTest::addColumn<QStringList>("order");
    QTest::newRow("resistors") << QStringList{
        "Edit1",     "Edit2",     "Edit3",   "Edit4",   "Edit5",     "Edit6",     "Edit7",
        "Edit8",     "Edit9",     "Edit10",  "Edit11",  "CheckBox4", "CheckBox5", "CheckBox1",
        "CheckBox3", "CheckBox2", "Button1", "Button2", "Button4",   "Button3",   "Button5"};
    QTest::newRow("capacitors") << QStringList{
        "Edit16",     "Edit17",     "Edit18",     "Edit19",     "Edit20",   "Edit21",
        "Edit22",     "Edit23",     "Edit24",     "Edit25",     "Edit26",   "CheckBox13",
        "CheckBox14", "CheckBox15", "CheckBox16", "CheckBox17", "Button11", "Button12",
        "Button13",   "Button14",   "Button15"};
    QTest::newRow("inductors") << QStringList{
        "Edit47",     "Edit48",     "Edit49",     "Edit50",     "Edit51",   "Edit52",
        "Edit53",     "Edit54",     "Edit55",     "Edit56",     "Edit57",   "CheckBox21",
        "CheckBox22", "CheckBox23", "CheckBox24", "CheckBox25", "Button28", "Button29",
        "Button30",   "Button31",   "Button32"};
  }
  void tabOrderRunsDownTheColumns() {
    QFETCH(QStringList, order);
    WindowDriver d;
    d.checkTabOrder(order);
  }

  void clearButtonsKeepTheirOtherField() {
    WindowDriver d;
    d.type("Edit1", QStringLiteral("100"));
    d.type("Edit2", QStringLiteral("100"));
    d.click("Button4");  // R2 to the total
    QCOMPARE(Texts(d, {"Edit1", "Edit2", "Edit11"}), (QStringList{"100", "", ""}));
    d.type("Edit2", QStringLiteral("100"));
    d.click("Button2");  // R1 to R10
    QCOMPARE(Texts(d, {"Edit1", "Edit2", "Edit11"}), (QStringList{"", "", "50.000"}));
  }
};

QTEST_MAIN(CombinationWindowTest)
#include "combination_window_test.moc"
