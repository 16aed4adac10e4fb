// SPDX-FileCopyrightText: 2026 The Zentrolab developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/precision_selector.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QEvent>
#include <QLineEdit>
#include <QStringList>

#include "fields/format.h"

namespace zl {
namespace {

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

// Gives the text field inside an editable `selector` the selector's name, so
// that it is not announced nameless.
void NameSelectorText(QComboBox& selector) {
  if (QLineEdit* text = selector.lineEdit())
    text->setAccessibleName(
        QAccessible::queryAccessibleInterface(&selector)->text(QAccessible::Name));
}

}  // namespace

QAccessibleInterface* PrecisionSelectorInterface(const QString& className, QObject* object) {
  if (className == QLatin1String(PrecisionSelector::staticMetaObject.className())) {
    if (auto* selector = qobject_cast<PrecisionSelector*>(object))
      return new SelectorInterface(selector);
  }
  return nullptr;
}

PrecisionSelector::PrecisionSelector(const QString& text, QWidget* parent) : QComboBox(parent) {
  // One insertion of all the places: the list model takes them in one go.
  static const QStringList places = [] {
    QStringList list;
    for (int i = 0; i <= kMaxSelectorDecimals; ++i) list << QString::number(i);
    return list;
  }();
  addItems(places);
  setCurrentText(text);
}

void PrecisionSelector::showEvent(QShowEvent* event) {
  if (!isEditable()) {
    setEditable(true);  // the line edit takes the current text
    setInsertPolicy(QComboBox::NoInsert);
    lineEdit()->setMaxLength(1);  // only typing: the program never writes it
    lineEdit()->installEventFilter(this);
    NameSelectorText(*this);
  }
  QComboBox::showEvent(event);
}

bool PrecisionSelector::eventFilter(QObject* watched, QEvent* event) {
  // The press has placed the cursor; the release (no drag in these fields)
  // leaves the selection alone.
  if (watched == lineEdit() && event->type() == QEvent::MouseButtonRelease) lineEdit()->selectAll();
  return QComboBox::eventFilter(watched, event);
}

}  // namespace zl
