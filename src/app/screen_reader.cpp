// SPDX-FileCopyrightText: 2026 The Zentrolab developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/screen_reader.h"

#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QPointer>
#include <QVariant>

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

UnitListener listener;

}  // namespace

void ListenForScreenReaders() { QAccessible::installActivationObserver(&listener); }

void AnnounceUnit(QLabel& unit, QWidget& field) {
  unit.setProperty(kUnitOf, QVariant::fromValue(QPointer<QWidget>(&field)));
  if (listener.listening()) Describe(unit);
}

void LabelTextChanged(QLabel& label) {
  if (listener.listening()) Describe(label);
}

}  // namespace zl
