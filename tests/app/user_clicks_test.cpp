// SPDX-FileCopyrightText: 2026 The Zentrolab developers
// SPDX-License-Identifier: GPL-3.0-or-later
// How often a button's handler runs for each way its state can change: once
// per change the user makes, whatever makes it, and never for the program's
// own writes, which block the signals.
#include "app/user_clicks.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QCheckBox>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QSignalSpy>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTest>
#include <QVBoxLayout>

class UserClicksTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { QAccessible::setActive(true); }

  void runsOncePerUserChange_data() {
    QTest::addColumn<bool>("radio");
    QTest::addColumn<bool>("checkedBefore");
    QTest::addColumn<QString>("way");
    QTest::addColumn<int>("runs");
    for (bool radio : {false, true}) {
      const char* kind = radio ? "radio" : "box";
      for (bool checked : {false, true}) {
        const char* state = checked ? "checked" : "unchecked";
        // A checked radio button stays checked when clicked, and its handler
        // runs once all the same; the tool's Toggle changes nothing there.
        const int toggleRuns = radio && checked ? 0 : 1;
        for (const char* way : {"mouse", "Space", "click", "animateClick", "Press"})
          QTest::addRow("%s %s, %s", kind, state, way) << radio << checked << way << 1;
        QTest::addRow("%s %s, Toggle", kind, state) << radio << checked << "Toggle" << toggleRuns;
        QTest::addRow("%s %s, program", kind, state) << radio << checked << "program" << 0;
      }
    }
    // Checking a radio button unchecks the other: only the one checked runs.
    QTest::addRow("radio unchecked by its sibling") << true << true << "sibling" << 0;
  }
  void runsOncePerUserChange() {
    QFETCH(bool, radio);
    QFETCH(bool, checkedBefore);
    QFETCH(QString, way);
    QFETCH(int, runs);
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    QAbstractButton* button = radio ? static_cast<QAbstractButton*>(new QRadioButton("a"))
                                    : static_cast<QAbstractButton*>(new QCheckBox("a"));
    auto* sibling = new QRadioButton("b");
    layout->addWidget(button);
    layout->addWidget(sibling);
    sibling->setChecked(!checkedBefore);
    button->setChecked(checkedBefore);
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    int ran = 0;
    bool stateWhenRun = false;
    zl::ConnectUserClicks(*button, &window, [&] {
      ++ran;
      stateWhenRun = button->isChecked();
    });
    QSignalSpy clicked(button, &QAbstractButton::clicked);
    QAccessibleActionInterface* tool =
        QAccessible::queryAccessibleInterface(button)->actionInterface();

    if (way == QLatin1String("mouse")) {
      QStyleOptionButton option;
      option.initFrom(button);
      const QStyle::SubElement indicator =
          radio ? QStyle::SE_RadioButtonIndicator : QStyle::SE_CheckBoxIndicator;
      QTest::mouseClick(button, Qt::LeftButton, {},
                        button->style()->subElementRect(indicator, &option, button).center());
    } else if (way == QLatin1String("Space")) {
      button->setFocus();
      QTest::keyClick(button, Qt::Key_Space);
    } else if (way == QLatin1String("click")) {
      button->click();
    } else if (way == QLatin1String("animateClick")) {
      button->animateClick();
      QVERIFY(clicked.wait());
    } else if (way == QLatin1String("Press")) {
      tool->doAction(QAccessibleActionInterface::pressAction());
      QVERIFY(clicked.wait());
    } else if (way == QLatin1String("Toggle")) {
      tool->doAction(QAccessibleActionInterface::toggleAction());
    } else if (way == QLatin1String("program")) {
      const QSignalBlocker blocker(button);
      button->setChecked(!checkedBefore);
    } else if (way == QLatin1String("sibling")) {
      sibling->click();
    }
    QCOMPARE(ran, runs);
    if (ran) QCOMPARE(stateWhenRun, button->isChecked());  // it runs on the new state
  }
};

QTEST_MAIN(UserClicksTest)
#include "user_clicks_test.moc"
