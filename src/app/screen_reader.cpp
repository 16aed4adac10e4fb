// SPDX-FileCopyrightText: 2026 The Zentrolab developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/screen_reader.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QVariant>

#include "app/precision_selector.h"

namespace zl {
namespace {

// The field a unit label stands beside, kept on the label.
constexpr char kUnitOf[] = "zentrolabUnitOf";

void Describe(const QLabel& unit) {
  const QPointer<QWidget> field = unit.property(kUnitOf).value<QPointer<QWidget>>();
  if (!field) return;
  QString symbol = unit.text();
  if (symbol.endsWith(QLatin1Char(':'))) symbol.chop(1);  // "Ч:", "М:" lead to the next field
  field->setAccessibleDescription(QStringLiteral("Единица: %1. %2").arg(symbol, field->toolTip()));
}

// Descriptions are written once a screen reader listens: each one builds its
// field's accessibility interface, work that is wasted at start-up when none
// does. Fields made before that are described when it starts listening.
class UnitListener : public QAccessible::ActivationObserver {
 public:
  UnitListener() { QAccessible::installActivationObserver(this); }

  bool listening() const { return listening_ || QAccessible::isActive(); }

  void accessibilityActiveChanged(bool active) override {
    listening_ = active;
    if (!active) return;
    for (QWidget* w : QApplication::allWidgets()) {
      if (auto* label = qobject_cast<QLabel*>(w)) Describe(*label);
    }
  }

 private:
  bool listening_ = false;
};

UnitListener& Listener() {
  static UnitListener listener;
  return listener;
}

// A precision selector as the accessibility tree shows it: a combo box named
// by its caption label, with its text as its value.
class SelectorInterface : public QAccessibleWidget {
 public:
  explicit SelectorInterface(QComboBox* selector)
      : QAccessibleWidget(selector, QAccessible::ComboBox) {}

  QString text(QAccessible::Text t) const override {
    if (t == QAccessible::Value) return selector()->currentText();
    return QAccessibleWidget::text(t);  // the name: accessibleName, else the buddy label
  }

  QAccessible::State state() const override {
    QAccessible::State s = QAccessibleWidget::state();
    s.editable = selector()->isEditable();
    s.expandable = true;
    return s;
  }

  QStringList actionNames() const override {
    return QAccessibleWidget::actionNames() << showMenuAction();
  }

  void doAction(const QString& action) override {
    if (action == showMenuAction())
      selector()->showPopup();
    else
      QAccessibleWidget::doAction(action);
  }

 private:
  QComboBox* selector() const { return static_cast<QComboBox*>(widget()); }
};

QAccessibleInterface* SelectorFactory(const QString& className, QObject* object) {
  if (className == QLatin1String(PrecisionSelector::staticMetaObject.className())) {
    if (auto* selector = qobject_cast<PrecisionSelector*>(object))
      return new SelectorInterface(selector);
  }
  return nullptr;
}

}  // namespace

void AnnounceUnit(QLabel& unit, QWidget& field) {
  unit.setProperty(kUnitOf, QVariant::fromValue(QPointer<QWidget>(&field)));
  if (Listener().listening()) Describe(unit);
}

void LabelTextChanged(QLabel& label) {
  if (Listener().listening()) Describe(label);
}

void NameSelectorText(QComboBox& selector) {
  if (QLineEdit* text = selector.lineEdit())
    text->setAccessibleName(
        QAccessible::queryAccessibleInterface(&selector)->text(QAccessible::Name));
}

void NameSelectorsByTheirLabels() {
  static const bool installed = [] {
    QAccessible::installFactory(SelectorFactory);
    return true;
  }();
  (void)installed;
}

}  // namespace zl
