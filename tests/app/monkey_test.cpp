// SPDX-FileCopyrightText: 2026 The Zentrolab developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A seeded random walk of user actions over all six pages of the real window:
// typing and pasting hostile texts, clicking every box, radio button and
// button, the selectors, the tabs and the keyboard, saving the report into a
// scratch folder. After every action the window must be whole: alive, every
// field within its limits, every group of modes with exactly one chosen, a
// report just written complete. Errors are counted, not shown.
//
// ZENTROLAB_MONKEY_SEED replays a run, ZENTROLAB_MONKEY_TRACE prints every
// action, ZENTROLAB_MONKEY_ACTIONS sets its length (scripts/monkey.sh runs a
// long one).
#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <algorithm>
#include <optional>
#include <random>
#include <utility>

#include "app/hours_field.h"
#include "app/value_field.h"
#include "calc/combination_pages.h"
#include "calc/ohm_page.h"
#include "cp1251_oracle.h"
#include "pages/page_table.h"
#include "window_driver.h"

using zl::testing::WindowDriver;

namespace {

// No ladder and no run-time split writes more than this many characters.
constexpr int kLongestWrittenText = 28;

const QString kReportName = QString::fromUtf8("Результат1.txt");

quint64 Seed() {
  bool ok = false;
  const quint64 seed = qEnvironmentVariable("ZENTROLAB_MONKEY_SEED").toULongLong(&ok);
  return ok ? seed : QRandomGenerator::global()->generate64();
}

int Actions() {
  bool ok = false;
  const int actions = qEnvironmentVariableIntValue("ZENTROLAB_MONKEY_ACTIONS", &ok);
  return ok ? actions : 3000;
}

// QTest::keyClicks takes ASCII only; other characters arrive as a key with its text.
void TypeKeys(QWidget* widget, const QString& text) {
  for (const QChar c : text) {
    if (c.unicode() < 128) {
      QTest::keyClick(widget, c.toLatin1());
    } else {
      QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
  }
}

class Monkey {
 public:
  Monkey(WindowDriver& driver, quint64 seed) : d_(driver), random_(seed) {
    QWidget& w = d_.window();
    pages_ = d_.get<QTabWidget>("PageControl1");
    for (QWidget* field : w.findChildren<zl::ValueField*>()) fields_ << field;
    for (QWidget* field : w.findChildren<zl::HoursField*>()) fields_ << field;
    for (QAbstractButton* button : w.findChildren<QAbstractButton*>()) {
      // Hidden compute buttons cannot be clicked; the tab bar's arrows are not controls.
      if (!button->isHidden() && !button->objectName().isEmpty()) buttons_ << button;
    }
    selectors_ = w.findChildren<QComboBox*>();
    stayOnTop_ = w.findChild<QAction*>(QStringLiteral("N4"));
    save_ = w.findChild<QAction*>(QStringLiteral("N6"));
    d_.window().setSaveFileAsker(
        [this](const QString& name) -> std::optional<QString> { return scratch_.filePath(name); });
  }

  // One user action, described for a failure message.
  QString act() {
    switch (pick(20)) {
      case 0:
      case 1:
      case 2:
      case 3:
      case 4:
      case 5:
        return type();
      case 6:
      case 7:
        return paste();
      case 8:
      case 9:
      case 10:
      case 11:
      case 12:
        return click();
      case 13:
      case 14:
        return chooseDecimals();
      case 15:
        pages_->setCurrentIndex(pick(pages_->count()));
        return QStringLiteral("tab %1").arg(pages_->currentIndex());
      case 16:
      case 17:
      case 18:
        return key();
      default:
        if (pick(2) == 0) return save();
        if (pick(10) == 0) {
          stayOnTop_->trigger();
          // The window is shown anew. The offscreen platform keeps it as its focus
          // window yet never tells the application, so nothing could take the focus
          // again; a desktop activates it, as the window asks, or on the next click.
          if (!d_.window().isActiveWindow()) QApplication::setActiveWindow(&d_.window());
          return QStringLiteral("stay on top");
        }
        return key();
    }
  }

  // What is wrong with the window after an action; empty when it is whole.
  QString problem() {
    if (!d_.window().isVisible()) return QStringLiteral("the window is gone");
    if (QString report = reportProblem(); !report.isEmpty()) return report;
    for (QWidget* field : fields_) {
      const QString text = d_.text(field->objectName());
      const int limit = std::max(typingLimit(field), kLongestWrittenText);
      if (text.size() > limit)
        return QStringLiteral("%1 holds %2 characters: %3")
            .arg(field->objectName())
            .arg(text.size())
            .arg(text);
      // The hours field is one line, though a multi-line control.
      if (qobject_cast<zl::HoursField*>(field) &&
          (text.contains(QLatin1Char('\n')) || text.contains(QLatin1Char('\r'))))
        return field->objectName() + QStringLiteral(" holds a line break");
    }
    for (QComboBox* selector : selectors_) {
      if (selector->currentText().size() > 1) return selector->objectName() + " holds a long text";
    }
    // Exactly one Ohm's law mode, one box of each mode pair, one radio button per group.
    int modes = 0;
    for (const zl::OhmMode& mode : zl::kOhmPage.modes) modes += checked(mode.box);
    if (modes != 1) return QStringLiteral("%1 Ohm's law modes are checked").arg(modes);
    for (const zl::CombinationPage* page : zl::kCombinationPages) {
      if (checked(page->additiveBox) == checked(page->reciprocalBox))
        return QString::fromUtf8(page->sheet.data()) + " has not exactly one rule";
    }
    for (QWidget* group : d_.window().findChildren<QWidget*>()) {
      const auto radios = group->findChildren<QRadioButton*>(Qt::FindDirectChildrenOnly);
      if (!radios.isEmpty() &&
          std::ranges::count_if(radios, [](auto* r) { return r->isChecked(); }) != 1)
        return group->objectName() + " has not exactly one direction";
    }
    return {};
  }

 private:
  int pick(qsizetype n) {
    return std::uniform_int_distribution<int>(0, static_cast<int>(n) - 1)(random_);
  }

  bool checked(std::string_view name) const { return d_.get<QAbstractButton>(name)->isChecked(); }

  static int typingLimit(QWidget* field) {
    return qobject_cast<zl::ValueInput*>(field)->typingLimit();
  }

  // Digits, signs, points, exponents, separators, letters, Cyrillic, spaces,
  // huge and tiny exponents, and texts longer than any limit.
  QString randomText() {
    static const QStringList kSpecial = {"",
                                         "   ",
                                         "-",
                                         "+.",
                                         "1e6000",
                                         "-1e6000",
                                         "2e4932",
                                         "1e4931",
                                         "1e-6000",
                                         "1e-4950",
                                         "-0",
                                         "0.",
                                         "1,5",
                                         "12.5x",
                                         "7e",
                                         "E5",
                                         ".5",
                                         "-4.5e-3",
                                         "99999999999999999999999999999"};
    static const QString kAlphabet =
        QString::fromUtf8("0123456789012345678901234567890123456789+-.eE ,xZАбвЁё");
    if (pick(5) == 0) return kSpecial[pick(kSpecial.size())];
    const int length = pick(8) == 0 ? 25 + pick(50) : 1 + pick(12);
    QString text;
    for (int i = 0; i < length; ++i) text += kAlphabet[pick(kAlphabet.size())];
    return text;
  }

  QWidget* fieldOnItsPage() {
    QWidget* field = fields_[pick(fields_.size())];
    d_.showPageOf(field);
    return field;
  }

  QString type() {
    QWidget* field = fieldOnItsPage();
    const QString text = randomText();
    QTest::mouseClick(field, Qt::LeftButton);
    if (pick(3) != 0) QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
    TypeKeys(field, text);
    return QStringLiteral("type \"%1\" into %2").arg(text, field->objectName());
  }

  QString paste() {
    QWidget* field = fieldOnItsPage();
    QString text = randomText();
    if (pick(4) == 0) text.insert(pick(text.size() + 1), QStringLiteral("\r\n"));
    QApplication::clipboard()->setText(text);
    QTest::mouseClick(field, Qt::LeftButton);
    QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier);
    return QStringLiteral("paste \"%1\" into %2").arg(text, field->objectName());
  }

  QString click() {
    QAbstractButton* button = buttons_[pick(buttons_.size())];
    d_.click(button->objectName());
    return QStringLiteral("click %1").arg(button->objectName());
  }

  QString chooseDecimals() {
    QComboBox* selector = selectors_[pick(selectors_.size())];
    d_.showPageOf(selector);
    if (pick(2) == 0) {
      selector->setCurrentIndex(pick(selector->count()));
    } else {
      QTest::mouseClick(selector->lineEdit(), Qt::LeftButton);
      QTest::keyClick(selector->lineEdit(), Qt::Key_A, Qt::ControlModifier);
      QTest::keyClicks(selector->lineEdit(), QString(QStringLiteral("0367x ").at(pick(6))));
    }
    return QStringLiteral("decimals %1 in %2").arg(selector->currentText(), selector->objectName());
  }

  QString save() {
    QFile::remove(scratch_.filePath(kReportName));
    save_->trigger();
    savedFrom_ = pages_->currentIndex();
    // The lines of the page's report; a line break in a field's text (a pasted
    // one) splits that field's line.
    expectedLines_ = static_cast<int>(zl::PageTable()[savedFrom_].report().size());
    static const QRegularExpression lineBreak(QStringLiteral("\\r\\n|\\r|\\n"));
    for (QWidget* field : fields_) {
      if (pages_->currentWidget()->isAncestorOf(field))
        expectedLines_ +=
            static_cast<int>(d_.text(field->objectName()).split(lineBreak).size()) - 1;
    }
    return QStringLiteral("save the report of page %1").arg(savedFrom_);
  }

  // A report just saved has every line of its page, each ending in CR LF.
  QString reportProblem() {
    if (std::exchange(savedFrom_, -1) < 0) return {};
    const int expectedLines = expectedLines_;
    QFile file(scratch_.filePath(kReportName));
    if (!file.open(QIODevice::ReadOnly)) return QStringLiteral("no report was written");
    const QByteArray bytes = file.readAll();
    QString text;
    try {
      text = QString::fromStdString(zl::testing::Utf8FromCp1251(bytes.toStdString()));
    } catch (const std::runtime_error&) {
      return QStringLiteral("the report is not Windows-1251");
    }
    if (!text.endsWith(QStringLiteral("\r\n")))
      return QStringLiteral("the report ends without CR LF");
    const QStringList lines = text.chopped(2).split(QStringLiteral("\r\n"));
    if (lines.size() != expectedLines)
      return QStringLiteral("the report has %1 lines, not %2").arg(lines.size()).arg(expectedLines);
    for (const QString& line : lines) {
      if (line.contains(QLatin1Char('\r')) || line.contains(QLatin1Char('\n')))
        return QStringLiteral("a report line breaks without CR LF");
    }
    return {};
  }

  QString key() {
    static const Qt::Key kKeys[] = {
        Qt::Key_Tab, Qt::Key_Backtab, Qt::Key_Space,     Qt::Key_Return, Qt::Key_Enter,
        Qt::Key_Up,  Qt::Key_Down,    Qt::Key_Backspace, Qt::Key_Delete, Qt::Key_End};
    QWidget* focus = QApplication::focusWidget();
    if (!focus) focus = &d_.window();
    const Qt::Key key = kKeys[pick(std::size(kKeys))];
    QTest::keyClick(focus, key);
    return QStringLiteral("key %1 on %2").arg(int(key)).arg(focus->objectName());
  }

  WindowDriver& d_;
  std::mt19937_64 random_;
  QTabWidget* pages_ = nullptr;
  QList<QWidget*> fields_;
  QList<QAbstractButton*> buttons_;
  QList<QComboBox*> selectors_;
  QAction* stayOnTop_ = nullptr;
  QAction* save_ = nullptr;
  QTemporaryDir scratch_;
  int savedFrom_ = -1;  // the page whose report was just saved
  int expectedLines_ = 0;
};

}  // namespace

class MonkeyTest : public QObject {
  Q_OBJECT

 private slots:
  void randomUserActionsLeaveTheWindowWhole() {
    const quint64 seed = Seed();
    const int actions = Actions();
    qInfo("seed %llu, %d actions (replay with ZENTROLAB_MONKEY_SEED=%llu)", seed, actions, seed);
    const bool trace = qEnvironmentVariableIsSet("ZENTROLAB_MONKEY_TRACE");
    WindowDriver d;
    Monkey monkey(d, seed);
    for (int i = 0; i < actions; ++i) {
      const QString action = monkey.act();
      if (trace) qInfo("%d: %s", i, qPrintable(action));
      const QString problem = monkey.problem();
      if (!problem.isEmpty()) {
        QFAIL(qPrintable(
            QStringLiteral("seed %1, action %2 (%3): %4").arg(seed).arg(i).arg(action, problem)));
      }
    }
    qInfo("%lld error boxes counted", static_cast<long long>(d.errors().size()));
  }
};

QTEST_MAIN(MonkeyTest)
#include "monkey_test.moc"
