// SPDX-FileCopyrightText: 2026 The Zentrolab developers
// SPDX-License-Identifier: GPL-3.0-or-later
// What a screen reader finds in the window, through Qt's accessibility tree:
// a name for every control that tells it apart within its group, the label
// that names it, and the unit of every value field.
#include <QAbstractButton>
#include <QAccessible>
#include <QComboBox>
#include <QHash>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTabWidget>

#include "app/value_field.h"
#include "window_driver.h"

using zl::testing::WindowDriver;

namespace {

QString Announced(QWidget* control, QAccessible::Text what) {
  return QAccessible::queryAccessibleInterface(control)->text(what);
}

// The controls a user reaches on a page: shown buttons, boxes, fields and
// selectors (not the line edit inside a selector, which speaks for it).
QList<QWidget*> InteractiveControls(QWidget* page) {
  QList<QWidget*> controls;
  for (QWidget* w : page->findChildren<QWidget*>()) {
    if (!w->isVisibleTo(page) || qobject_cast<QComboBox*>(w->parentWidget())) continue;
    if (qobject_cast<QAbstractButton*>(w) || qobject_cast<QLineEdit*>(w) ||
        qobject_cast<QPlainTextEdit*>(w) || qobject_cast<QComboBox*>(w))
      controls << w;
  }
  return controls;
}

QLabel* CaptionOf(const QWidget* control) {
  for (QLabel* label : control->window()->findChildren<QLabel*>()) {
    if (label->buddy() == control) return label;
  }
  return nullptr;
}

}  // namespace

class ScreenReaderTest : public QObject {
  Q_OBJECT

 private slots:
  // A page is named by its tab. Within each group box (or the page itself),
  // no two controls share a name and none is nameless; a selector is named by
  // its caption, not its value.
  void namesTellTheControlsApartOnEveryPage() {
    WindowDriver d;
    auto* pages = d.get<QTabWidget>("PageControl1");
    for (int i = 0; i < pages->count(); ++i) {
      pages->setCurrentIndex(i);  // a selector takes its text field when first shown
      QWidget* page = pages->widget(i);
      // Entering the page, the screen reader names it by its tab.
      QCOMPARE(Announced(page, QAccessible::Name), pages->tabText(i));
      QHash<QWidget*, QHash<QString, QString>> namesByGroup;  // name -> control
      for (QWidget* control : InteractiveControls(page)) {
        const QString name = Announced(control, QAccessible::Name);
        const QString where = page->objectName() + QLatin1Char('/') + control->objectName();
        QVERIFY2(!name.isEmpty(), qPrintable(where));
        QHash<QString, QString>& names = namesByGroup[control->parentWidget()];
        QVERIFY2(
            !names.contains(name),
            qPrintable(
                QStringLiteral("%1 and %2 are both \"%3\"").arg(where, names.value(name), name)));
        names.insert(name, control->objectName());
        if (qobject_cast<QComboBox*>(control)) {
          QLabel* caption = CaptionOf(control);
          QVERIFY2(caption, qPrintable(where));
          QCOMPARE(name, caption->text());
          QCOMPARE(Announced(control, QAccessible::Value), QStringLiteral("3"));
          QCOMPARE(Announced(static_cast<QComboBox*>(control)->lineEdit(), QAccessible::Name),
                   name);  // its text field, no less
        }
      }
    }
  }

  // A field with a caption label of its own is announced by it and linked to
  // it; the run time's three fields, which share one caption, say which part
  // of the time they hold.
  void fieldsAreAnnouncedByWhatTheyHold() {
    WindowDriver d;
    for (auto* field : d.window().findChildren<zl::ValueField*>()) {
      QLabel* caption = CaptionOf(field);
      if (!caption) continue;
      QCOMPARE(Announced(field, QAccessible::Name), caption->text());
      const auto labels =
          QAccessible::queryAccessibleInterface(field)->relations(QAccessible::Label);
      QVERIFY(!labels.isEmpty());
      QCOMPARE(labels.first().first->object(), caption);
    }
    const std::pair<const char*, const char*> names[] = {
        {"Edit12", "U"},
        {"Edit57", "Lобщ"},
        {"Edit30", "Iкол."},
        {"Memo1", "Время работы: часы"},
        {"Edit36", "Время работы: минуты"},
        {"Edit37", "Время работы: секунды"},
        {"ComboBox1Ak", "Знаков после точки: С (ак.), І (р.), Т (р.)"},
        {"ComboBox3Cn", "f т., С,  Хс"}};
    for (const auto& [control, name] : names)
      QCOMPARE(Announced(d.get(control), QAccessible::Name), QString::fromUtf8(name));
  }

  // Once a screen reader listens, each field's unit (its unit label) comes
  // with the hint, fields made before that included, and follows the unit
  // switch.
  void unitsAreAnnounced() {
    WindowDriver d;
    QAccessible::setActive(true);  // a screen reader starts listening
    const QString hint = QString::fromUtf8("Для быстрого ввода значений используйте клавишу Tab");
    const std::pair<const char*, const char*> units[] = {
        {"Edit12", "В"}, {"Edit1", "Ом"}, {"Edit16", "нФ"},   {"Edit57", "Гн"}, {"Memo1", "Ч"},
        {"Edit36", "М"}, {"Edit37", "С"}, {"Edit27", "мА*ч"}, {"Edit33", "Гц"}, {"Edit35", "Ом"}};
    for (const auto& [field, unit] : units) {
      QCOMPARE(Announced(d.get(field), QAccessible::Description),
               QString::fromUtf8("Единица: %1. ").append(hint).arg(QString::fromUtf8(unit)));
    }
    QCOMPARE(Announced(d.get("Edit31"), QAccessible::Description), hint);  // h21e has no unit

    d.click("CheckBox3");  // the resistors in kilohms
    for (const char* field : {"Edit1", "Edit11"}) {
      QVERIFY2(Announced(d.get(field), QAccessible::Description)
                   .startsWith(QString::fromUtf8("Единица: кОм.")),
               field);
    }
  }
};

QTEST_MAIN(ScreenReaderTest)
#include "screen_reader_test.moc"
