// SPDX-FileCopyrightText: 2026 The Zentrolab developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The same steps taken on the keyboard and through Qt's accessibility
// interfaces, as an assistive tool takes them (its actions, and text set,
// inserted and deleted), leave the window in the same state and save the same
// report.
#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QAccessibleEditableTextInterface>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QPlainTextEdit>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <string>
#include <vector>

#include "window_driver.h"

using zl::testing::WindowDriver;

namespace {

enum class Act {
  kType,    // a text typed over the field's; the tool deletes the old and inserts it
  kPaste,   // pasted over the field's text; the tool sets the whole text
  kUndo,    // Ctrl+Z in the field; the tool sets the text it gives back
  kToggle,  // Space on a check box or radio button; the tool's Toggle
  kPress,   // Space on a button; the tool's Press
};

struct Step {
  Act act;
  const char* control;
  const char* text = "";
};

struct Case {
  std::string name;
  std::vector<Step> steps;
  const char* field;     // a field whose text shows the steps took effect
  const char* expected;  // its text then
};

// A combination page's unit switch with two values in place.
struct UnitSwitch {
  const char* page;
  const char* first;
  const char* second;
  const char* box;
  const char* firstSwitched;   // the first value once switched on
  const char* secondSwitched;  // 2 typed when on, once switched off again
};
const UnitSwitch kUnitSwitches[] = {
    {"resistors", "Edit1", "Edit2", "CheckBox3", "1.500", "2000.000"},
    {"capacitors", "Edit16", "Edit17", "CheckBox16", "1.500", "2000.000"},
    {"inductors", "Edit47", "Edit48", "CheckBox24", "1500000.000", "0.00200"},
};

std::vector<Case> MakeCases() {
  std::vector<Case> cases = {
      {"Ohm's law, typed",
       {{Act::kType, "Edit12", "12"}, {Act::kType, "Edit14", "4"}},
       "Edit13",
       "3.000"},
      {"Ohm's law, a mode chosen",
       {{Act::kToggle, "CheckBox6"}, {Act::kType, "Edit13", "2"}, {Act::kType, "Edit14", "5"}},
       "Edit12",
       "10.000"},
      {"Ohm's law, a paste and its undo",
       {{Act::kType, "Edit12", "12"},
        {Act::kType, "Edit14", "4"},
        {Act::kPaste, "Edit14", "6"},
        {Act::kUndo, "Edit14", "4"}},
       "Edit13",
       "3.000"},
      {"Ohm's law, a pasted line break",
       {{Act::kType, "Edit12", "12"}, {Act::kPaste, "Edit14", "\n3\t"}},
       "Edit13",
       "4.000"},
      {"Ohm's law, past the typing limit",
       {{Act::kType, "Edit12", "77777777777777777777777777777777777777"}},
       "Edit12",
       "777777777777777777777777777"},
      {"coil, a mode chosen",
       {{Act::kToggle, "RadioButton12"},
        {Act::kType, "Edit29", "50"},
        {Act::kType, "Edit39", "100"}},
       "Edit38",
       "0.318"},
      {"coil, cleared",
       {{Act::kType, "Edit40", "3"}, {Act::kType, "Edit41", "4"}, {Act::kPress, "Button25"}},
       "Edit40",
       "0."},
      {"transistor, a mode chosen",
       {{Act::kToggle, "RadioButton3"}, {Act::kType, "Edit30", "50"}, {Act::kType, "Edit32", "2"}},
       "Edit31",
       "25.000"},
      {"battery, hours typed",
       {{Act::kToggle, "RadioButton6"}, {Act::kType, "Edit27", "1000"}, {Act::kType, "Memo1", "4"}},
       "Edit28",
       "250.000"},
      {"battery, hours past the typing limit",
       {{Act::kToggle, "RadioButton6"}, {Act::kType, "Memo1", "1234567890123456789012345678"}},
       "Memo1",
       "1234567890123456789012"},
  };
  for (const UnitSwitch& u : kUnitSwitches) {
    cases.push_back(
        {std::string(u.page) + ", unit switch on",
         {{Act::kType, u.first, "1500"}, {Act::kType, u.second, "500"}, {Act::kToggle, u.box}},
         u.first,
         u.firstSwitched});
    cases.push_back({std::string(u.page) + ", unit switch on and off",
                     {{Act::kType, u.first, "1500"},
                      {Act::kToggle, u.box},
                      {Act::kType, u.second, "2"},
                      {Act::kToggle, u.box}},
                     u.second,
                     u.secondSwitched});
  }
  return cases;
}

const std::vector<Case>& Cases() {
  static const std::vector<Case> cases = MakeCases();
  return cases;
}

// Every named control's text, check state and enabled state.
QStringList PageState(const QWidget& window) {
  QStringList state;
  for (const QWidget* w : window.findChildren<QWidget*>()) {
    const QString name = w->objectName();
    if (name.isEmpty() || name.startsWith(QLatin1String("qt_"))) continue;
    QString shown;
    if (const auto* edit = qobject_cast<const QLineEdit*>(w))
      shown = edit->text();
    else if (const auto* hours = qobject_cast<const QPlainTextEdit*>(w))
      shown = hours->toPlainText();
    else if (const auto* combo = qobject_cast<const QComboBox*>(w))
      shown = combo->currentText();
    else if (const auto* label = qobject_cast<const QLabel*>(w))
      shown = label->text();
    else if (const auto* button = qobject_cast<const QAbstractButton*>(w))
      shown = button->text() + (button->isChecked() ? QStringLiteral(" [x]") : QString());
    else
      continue;
    state << QStringLiteral("%1 \"%2\"%3")
                 .arg(name, shown, w->isEnabled() ? QString() : QStringLiteral(" disabled"));
  }
  return state;
}

void ByKeyboard(WindowDriver& d, const Step& step) {
  const QString text = QString::fromUtf8(step.text);
  switch (step.act) {
    case Act::kType:
      d.type(step.control, text);
      return;
    case Act::kPaste:
      d.paste(step.control, text);
      return;
    case Act::kUndo:
      QTest::keyClick(d.get(step.control), Qt::Key_Z, Qt::ControlModifier);
      return;
    case Act::kToggle:
    case Act::kPress: {
      QWidget* button = d.get(step.control);
      d.showPageOf(button);
      button->setFocus(Qt::TabFocusReason);
      QTest::keyClick(button, Qt::Key_Space);
      return;
    }
  }
}

void ByAssistiveTool(WindowDriver& d, const Step& step) {
  QWidget* control = d.get(step.control);
  d.showPageOf(control);  // the tool selects the page's tab first
  QAccessibleInterface* tool = QAccessible::queryAccessibleInterface(control);
  QAccessibleActionInterface* actions = tool->actionInterface();
  QVERIFY(actions);
  const QString text = QString::fromUtf8(step.text);
  switch (step.act) {
    case Act::kType: {
      actions->doAction(QAccessibleActionInterface::setFocusAction());
      QVERIFY(control->hasFocus());
      QAccessibleEditableTextInterface* editable = tool->editableTextInterface();
      QVERIFY(editable);
      editable->deleteText(0, tool->textInterface()->characterCount());
      if (!text.isEmpty()) editable->insertText(0, text);
      return;
    }
    case Act::kPaste:
      actions->doAction(QAccessibleActionInterface::setFocusAction());
      [[fallthrough]];
    case Act::kUndo:
      tool->editableTextInterface()->replaceText(0, tool->textInterface()->characterCount(), text);
      return;
    case Act::kToggle:
      QVERIFY(actions->actionNames().contains(QAccessibleActionInterface::toggleAction()));
      actions->doAction(QAccessibleActionInterface::toggleAction());
      return;
    case Act::kPress: {
      // Qt presses a button as a click shown on screen, a moment later.
      QSignalSpy clicked(qobject_cast<QAbstractButton*>(control), &QAbstractButton::clicked);
      actions->doAction(QAccessibleActionInterface::pressAction());
      QVERIFY(clicked.wait());
      return;
    }
  }
}

struct Outcome {
  QStringList state;
  QByteArray report;
  QStringList errors;
};

template <class Take>
Outcome Run(const Case& c, Take take) {
  WindowDriver d;
  for (const Step& step : c.steps) {
    take(d, step);
    if (QTest::currentTestFailed()) return {};
  }
  QTemporaryDir dir;
  QString path = dir.filePath(QStringLiteral("report.txt"));
  d.window().setSaveFileAsker([&](const QString&) { return path; });
  d.window().N6Click();
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) qFatal("no report at %s", qPrintable(path));
  return {PageState(d.window()), file.readAll(), d.errors()};
}

}  // namespace

class AssistiveInputTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { QAccessible::setActive(true); }

  void sameAsTheKeyboard_data() {
    QTest::addColumn<int>("index");
    for (std::size_t i = 0; i < Cases().size(); ++i)
      QTest::newRow(Cases()[i].name.c_str()) << static_cast<int>(i);
  }
  void sameAsTheKeyboard() {
    QFETCH(int, index);
    const Case& c = Cases()[static_cast<std::size_t>(index)];
    const Outcome keyboard = Run(c, ByKeyboard);
    QVERIFY(!QTest::currentTestFailed());
    QVERIFY(keyboard.state.contains(
        QStringLiteral("%1 \"%2\"")
            .arg(QString::fromLatin1(c.field), QString::fromUtf8(c.expected))));
    const Outcome tool = Run(c, ByAssistiveTool);
    QVERIFY(!QTest::currentTestFailed());
    QCOMPARE(tool.state, keyboard.state);
    QCOMPARE(tool.report, keyboard.report);
    QCOMPARE(tool.errors, keyboard.errors);
  }
};

QTEST_MAIN(AssistiveInputTest)
#include "assistive_input_test.moc"
