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
#include <QKeySequence>
#include <QLabel>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTemporaryDir>
#include <string>
#include <vector>

#include "app/value_input.h"
#include "window_driver.h"

using zl::testing::WindowDriver;

namespace {

enum class Act {
  kType,    // a text typed over the field's; the tool deletes the old and inserts it
  kPaste,   // pasted over the field's text; the tool sets the whole text (setTextContents)
  kSet,     // pasted over the field's text; the tool sets the field's value
  kInsert,  // typed at `at`; the tool inserts it there
  kDelete,  // the characters from `at` to `to` selected and deleted; the tool deletes them
  kUndo,    // Ctrl+Z in the field; the tool sets the text it gives back
  kToggle,  // Space on a check box or radio button; the tool's Toggle
  kPress,   // Space on a button; the tool's Press
  kFocus,   // Tab to the control; the tool's SetFocus
  kKeys,    // the same keys on both sides, where the focus is: `text`, or undo or redo
};

// Keys of kKeys that stand for the platform's undo and redo.
constexpr char kUndoKeys[] = "<undo>";
constexpr char kRedoKeys[] = "<redo>";

struct Step {
  Act act;
  const char* control;
  const char* text = "";
  int at = 0;
  int to = 0;
  // On a page not in front: the tool acts there and leaves the page and the
  // focus as they are; the keyboard user goes there, and back to the place
  // left. A SetFocus goes there on either side.
  bool behind = false;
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
  const char* const fullLessOne = "123456789012345678901";  // one below the limit of 22
  const std::vector<Case> more = {
      {"Ohm's law, R1 set from another page, then a key",
       {{Act::kType, "Edit12", "12"},
        {.act = Act::kPaste, .control = "Edit1", .text = "1500", .behind = true},
        {Act::kKeys, "", "7"}},
       "Edit12",
       "127"},
      {"Ohm's law, the kilo-ohm switch toggled from another page, then a key",
       {{Act::kType, "Edit12", "12"},
        {Act::kType, "Edit1", "1500"},
        {Act::kType, "Edit12", "3"},
        {.act = Act::kToggle, .control = "CheckBox3", .behind = true},
        {Act::kKeys, "", "4"}},
       "Edit12",
       "34"},
      {"coil, cleared from another page, then a key",
       {{Act::kType, "Edit40", "3"},
        {Act::kType, "Edit41", "4"},
        {Act::kType, "Edit14", "5"},
        {.act = Act::kPress, .control = "Button25", .behind = true},
        {Act::kKeys, "", "6"}},
       "Edit14",
       "56"},
      {"battery, hours set from another page, then a key",
       {{Act::kToggle, "RadioButton4"},
        {Act::kType, "Edit28", "100"},
        {Act::kType, "Edit12", "1"},
        {.act = Act::kPaste, .control = "Memo1", .text = "7", .behind = true},
        {Act::kKeys, "", "2"}},
       "Edit27",
       "700.000"},
      {"resistors, the kilo-ohm switch given the focus from another page, then Space",
       {{Act::kType, "Edit1", "1500"},
        {Act::kType, "Edit12", "3"},
        {.act = Act::kFocus, .control = "CheckBox3", .behind = true},
        {Act::kKeys, "", " "}},
       "Edit1",
       "1.500"},
      {"resistors, inserted at the start one below the limit",
       {{Act::kType, "Edit1", fullLessOne},
        {.act = Act::kInsert, .control = "Edit1", .text = "99"}},
       "Edit1",
       "9123456789012345678901"},
      {"resistors, inserted in the middle one below the limit",
       {{Act::kType, "Edit1", fullLessOne},
        {.act = Act::kInsert, .control = "Edit1", .text = "99", .at = 5}},
       "Edit1",
       "1234596789012345678901"},
      {"battery, hours inserted at the start one below the limit",
       {{Act::kToggle, "RadioButton4"},
        {Act::kType, "Memo1", fullLessOne},
        {.act = Act::kInsert, .control = "Memo1", .text = "99"}},
       "Memo1",
       "9123456789012345678901"},
      {"resistors, pasted over a long corrected text",
       {{Act::kType, "Edit1", "-123456789012345678901"},
        {Act::kPress, "Button5"},
        {Act::kPaste, "Edit1", "1234567890123456789012345"}},
       "Edit1",
       "1234567890123456789012"},
      {"resistors, set over a long corrected text",
       {{Act::kType, "Edit1", "-123456789012345678901"},
        {Act::kPress, "Button5"},
        {Act::kSet, "Edit1", "1234567890123456789012345"}},
       "Edit1",
       "1234567890123456789012"},
      {"resistors, a long corrected text pasted over and given back",
       {{Act::kType, "Edit1", "-123456789012345678901"},
        {Act::kPress, "Button5"},
        {Act::kPaste, "Edit1", "1234567890123456789012345"},
        {Act::kKeys, "", kUndoKeys}},
       "Edit1",
       "123456789012345678900.000"},
  };
  cases.insert(cases.end(), more.begin(), more.end());
  // Undone and redone after each kind of edit, on a value field and on the hours field.
  struct Edited {
    const char* name;
    Step edit;
  };
  const Edited edits[] = {
      {"typed", {Act::kType, "Edit14", "6"}},
      {"pasted", {Act::kPaste, "Edit14", "6"}},
      {"set", {Act::kSet, "Edit14", "6"}},
      {"inserted", {.act = Act::kInsert, .control = "Edit14", .text = "8", .at = 1}},
      {"deleted", {.act = Act::kDelete, .control = "Edit14", .text = "", .at = 0, .to = 1}},
  };
  for (const Edited& e : edits) {
    for (const bool redo : {false, true}) {
      std::vector<Step> steps = {{Act::kType, "Edit12", "12"},
                                 {Act::kType, "Edit14", "48"},
                                 e.edit,
                                 {Act::kKeys, "", kUndoKeys}};
      if (redo) steps.push_back({Act::kKeys, "", kRedoKeys});
      cases.push_back(
          {std::string("Ohm's law, ") + e.name + (redo ? ", undone, redone" : ", undone"), steps,
           "Edit12", "12"});
    }
  }
  for (const Edited& e : edits) {
    Step edit = e.edit;
    edit.control = "Memo1";
    // Typing over a text is two edits, the old text deleted and the new inserted:
    // undone, the field is empty, C = I × 0 h.
    const bool twoEdits = edit.act == Act::kType;
    cases.push_back({std::string("battery, hours ") + e.name + ", undone, redone",
                     {{Act::kToggle, "RadioButton4"},
                      {Act::kType, "Edit28", "100"},
                      {Act::kType, "Memo1", "48"},
                      edit,
                      {Act::kKeys, "", kUndoKeys},
                      {Act::kKeys, "", kRedoKeys},
                      {Act::kKeys, "", kUndoKeys}},
                     "Edit27",
                     twoEdits ? "0" : "4800.000"});
  }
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

// Every named control's text, check state and enabled state; the page in
// front and the control holding the focus.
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
  const auto* pages = window.findChild<const QTabWidget*>(QStringLiteral("PageControl1"));
  state << QStringLiteral("page in front: %1").arg(pages->currentWidget()->objectName());
  const QWidget* focus = QApplication::focusWidget();
  state << QStringLiteral("focus: %1").arg(focus ? focus->objectName() : QString());
  return state;
}

QWidget* FocusOrWindow(WindowDriver& d) {
  QWidget* focus = QApplication::focusWidget();
  return focus ? focus : &d.window();
}

void PressKeys(WindowDriver& d, const QString& keys) {
  QKeySequence sequence;
  if (keys == QLatin1String(kUndoKeys))
    sequence = QKeySequence(QKeySequence::Undo);
  else if (keys == QLatin1String(kRedoKeys))
    sequence = QKeySequence(QKeySequence::Redo);
  if (sequence.isEmpty())
    QTest::keyClicks(FocusOrWindow(d), keys);
  else
    QTest::keySequence(FocusOrWindow(d), sequence);
}

// Clicks into the field and puts its cursor at `at`, selecting up to `to`.
void PlaceCursor(WindowDriver& d, QWidget* field, int at, int to) {
  d.showPageOf(field);
  QTest::mouseClick(qobject_cast<QPlainTextEdit*>(field)
                        ? static_cast<QPlainTextEdit*>(field)->viewport()
                        : field,
                    Qt::LeftButton);
  QTest::keyClick(field, Qt::Key_Home);
  for (int i = 0; i < at; ++i) QTest::keyClick(field, Qt::Key_Right);
  for (int i = at; i < to; ++i) QTest::keyClick(field, Qt::Key_Right, Qt::ShiftModifier);
}

void ByKeyboard(WindowDriver& d, const Step& step) {
  // Where the user comes back to after a step on a page not in front.
  QWidget* back = step.behind && step.act != Act::kFocus ? QApplication::focusWidget() : nullptr;
  auto* backLine = qobject_cast<QLineEdit*>(back);
  const int backCursor = backLine ? backLine->cursorPosition() : 0;

  const QString text = QString::fromUtf8(step.text);
  switch (step.act) {
    case Act::kType: {
      // Emptied first, as the tool empties it.
      d.type(step.control, QString());
      if (!text.isEmpty()) QTest::keyClicks(d.get(step.control), text);
      break;
    }
    case Act::kPaste:
    case Act::kSet:
      d.paste(step.control, text);
      break;
    case Act::kInsert:
      PlaceCursor(d, d.get(step.control), step.at, step.at);
      QTest::keyClicks(d.get(step.control), text);
      break;
    case Act::kDelete:
      PlaceCursor(d, d.get(step.control), step.at, step.to);
      QTest::keyClick(d.get(step.control), Qt::Key_Delete);
      break;
    case Act::kUndo:
      QTest::keyClick(d.get(step.control), Qt::Key_Z, Qt::ControlModifier);
      break;
    case Act::kToggle:
    case Act::kPress:
    case Act::kFocus: {
      QWidget* button = d.get(step.control);
      d.showPageOf(button);
      button->setFocus(Qt::TabFocusReason);
      if (step.act != Act::kFocus) QTest::keyClick(button, Qt::Key_Space);
      break;
    }
    case Act::kKeys:
      PressKeys(d, text);
      break;
  }
  if (back) {
    d.showPageOf(back);
    back->setFocus(Qt::MouseFocusReason);
    if (backLine) backLine->setCursorPosition(backCursor);
  }
}

void ByAssistiveTool(WindowDriver& d, const Step& step) {
  if (step.act == Act::kKeys) {
    PressKeys(d, QString::fromUtf8(step.text));
    return;
  }
  QWidget* control = d.get(step.control);
  // The tool selects the page's tab first.
  if (!step.behind) d.showPageOf(control);
  QAccessibleInterface* tool = QAccessible::queryAccessibleInterface(control);
  QAccessibleActionInterface* actions = tool->actionInterface();
  QVERIFY(actions);
  QAccessibleEditableTextInterface* editable = tool->editableTextInterface();
  const QString text = QString::fromUtf8(step.text);
  const bool edit = step.act != Act::kToggle && step.act != Act::kPress && step.act != Act::kFocus;
  // On the page in front the tool goes to the control first, as the keyboard does.
  if (!step.behind && step.act != Act::kUndo) {
    actions->doAction(QAccessibleActionInterface::setFocusAction());
    QVERIFY(control->hasFocus());
  }
  if (edit) QVERIFY(editable);
  switch (step.act) {
    case Act::kType:
      editable->deleteText(0, tool->textInterface()->characterCount());
      if (!text.isEmpty()) editable->insertText(0, text);
      break;
    case Act::kPaste:
    case Act::kUndo:
      editable->replaceText(0, tool->textInterface()->characterCount(), text);
      break;
    case Act::kSet:
      tool->setText(QAccessible::Value, text);
      break;
    case Act::kInsert:
      editable->insertText(step.at, text);
      break;
    case Act::kDelete:
      editable->deleteText(step.at, step.to);
      break;
    case Act::kToggle:
      QVERIFY(actions->actionNames().contains(QAccessibleActionInterface::toggleAction()));
      actions->doAction(QAccessibleActionInterface::toggleAction());
      break;
    case Act::kPress: {
      // Qt presses a button as a click shown on screen, a moment later.
      QSignalSpy clicked(qobject_cast<QAbstractButton*>(control), &QAbstractButton::clicked);
      actions->doAction(QAccessibleActionInterface::pressAction());
      QVERIFY(clicked.wait());
      break;
    }
    case Act::kFocus:
      // The control's page comes to the front with it.
      actions->doAction(QAccessibleActionInterface::setFocusAction());
      QVERIFY(control->hasFocus());
      break;
    case Act::kKeys:
      break;
  }
  // The user's place stays where it is: the focus never goes behind.
  const QWidget* focus = QApplication::focusWidget();
  QVERIFY2(!focus || focus->isVisible(), qPrintable(focus->objectName()));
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
    const QString field = QString::fromLatin1(c.field);
    const QStringList shown =
        keyboard.state.filter(QRegularExpression(QStringLiteral("^%1 ").arg(field)));
    QCOMPARE(shown,
             QStringList{QStringLiteral("%1 \"%2\"").arg(field, QString::fromUtf8(c.expected))});
    const Outcome tool = Run(c, ByAssistiveTool);
    QVERIFY(!QTest::currentTestFailed());
    QCOMPARE(tool.state, keyboard.state);
    QCOMPARE(tool.report, keyboard.report);
    QCOMPARE(tool.errors, keyboard.errors);
  }

  // One edit, one run of the field's handler, which sees only the edit's
  // result: C = I × run time, with I = 100 and 30 minutes, goes from the 2
  // hours' 250 straight to the 7 hours' 750 (an empty hours field between
  // would show 50).
  void oneEditRunsTheHandlerOnce_data() {
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("how");
    QTest::addColumn<QString>("result");
    for (const char* how : {"keys", "replaceText", "setText", "insertText", "deleteText"}) {
      QTest::addRow("hours, %s", how) << "Memo1" << how << "Edit27";
      QTest::addRow("current, %s", how) << "Edit28" << how << "Edit27";
    }
  }
  void oneEditRunsTheHandlerOnce() {
    QFETCH(QString, field);
    QFETCH(QString, how);
    QFETCH(QString, result);
    WindowDriver d;
    d.click("RadioButton4");
    d.typeRows({"Edit28", "100", "Edit36", "30", "Memo1", "2"});
    d.type(field, d.text(field));  // the field has the focus, its text all there
    QCOMPARE(d.text(result), QStringLiteral("250.000"));

    auto* input = qobject_cast<zl::ValueInput*>(d.get(field));
    QObject watch;
    QStringList runs;  // the result after each run of the handler
    input->connectUserEdits(&watch, [&] { runs << d.text(field) + " -> " + d.text(result); });
    QAccessibleInterface* tool = QAccessible::queryAccessibleInterface(d.get(field));
    const QString before = d.text(field);
    // The text replaced by "7" (insertText puts it in front, deleteText empties the field).
    if (how == QLatin1String("keys")) {
      QTest::keyClick(d.get(field), Qt::Key_A, Qt::ControlModifier);
      QTest::keyClicks(d.get(field), QStringLiteral("7"));
    } else if (how == QLatin1String("replaceText")) {
      tool->editableTextInterface()->replaceText(0, static_cast<int>(before.size()),
                                                 QStringLiteral("7"));
    } else if (how == QLatin1String("setText")) {
      tool->setText(QAccessible::Value, QStringLiteral("7"));
    } else if (how == QLatin1String("insertText")) {
      tool->editableTextInterface()->insertText(0, QStringLiteral("7"));
    } else {
      tool->editableTextInterface()->deleteText(0, static_cast<int>(before.size()));
    }
    const QString after = d.text(field);
    QVERIFY(after != before);
    QCOMPARE(runs, QStringList{after + " -> " + d.text(result)});
  }
};

QTEST_MAIN(AssistiveInputTest)
#include "assistive_input_test.moc"
