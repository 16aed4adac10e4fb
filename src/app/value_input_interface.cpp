// SPDX-FileCopyrightText: 2026 The Zentrolab developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/value_input_interface.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QWidget>
#include <tuple>

#include "app/value_input.h"

namespace zl {
namespace {

class EditableValue : public QAccessibleWidget,
                      public QAccessibleTextInterface,
                      public QAccessibleEditableTextInterface {
 public:
  EditableValue(QWidget* control, ValueInput* input)
      : QAccessibleWidget(control, QAccessible::EditableText), input_(input) {}

  void* interface_cast(QAccessible::InterfaceType t) override {
    if (t == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
    if (t == QAccessible::EditableTextInterface)
      return static_cast<QAccessibleEditableTextInterface*>(this);
    return QAccessibleWidget::interface_cast(t);
  }

  QString text(QAccessible::Text t) const override {
    if (t == QAccessible::Value) return input_->inputText();
    return QAccessibleWidget::text(t);
  }
  void setText(QAccessible::Text t, const QString& text) override {
    if (t == QAccessible::Value)
      replaceText(0, characterCount(), text);
    else
      QAccessibleWidget::setText(t, text);
  }
  QAccessible::State state() const override {
    QAccessible::State s = QAccessibleWidget::state();
    s.editable = true;
    s.selectableText = true;
    return s;
  }

  // Editable text: each call one edit of the user's.
  void deleteText(int startOffset, int endOffset) override {
    input_->userEdit(startOffset, endOffset, QString());
  }
  void insertText(int offset, const QString& text) override {
    input_->userEdit(offset, offset, text);
  }
  void replaceText(int startOffset, int endOffset, const QString& text) override {
    input_->userEdit(startOffset, endOffset, text);
  }

  // Text.
  void selection(int selectionIndex, int* startOffset, int* endOffset) const override {
    *startOffset = *endOffset = 0;
    if (selectionIndex == 0 && selectionCount() == 1)
      std::tie(*startOffset, *endOffset) = input_->inputSelection();
  }
  int selectionCount() const override {
    const auto [start, end] = input_->inputSelection();
    return start == end ? 0 : 1;
  }
  void addSelection(int startOffset, int endOffset) override {
    setSelection(0, startOffset, endOffset);
  }
  void removeSelection(int selectionIndex) override {
    if (selectionIndex == 0) input_->setInputCursor(input_->inputCursor());
  }
  void setSelection(int selectionIndex, int startOffset, int endOffset) override {
    if (selectionIndex == 0) input_->selectInput(startOffset, endOffset);
  }
  int cursorPosition() const override { return input_->inputCursor(); }
  void setCursorPosition(int position) override { input_->setInputCursor(position); }
  QString text(int startOffset, int endOffset) const override {
    if (startOffset > endOffset) return {};
    return input_->inputText().mid(startOffset, endOffset - startOffset);
  }
  int characterCount() const override { return static_cast<int>(input_->inputText().size()); }
  QRect characterRect(int offset) const override {
    const QRect r = input_->characterRect(offset);
    return r.isNull() ? r : QRect(widget()->mapToGlobal(r.topLeft()), r.size());
  }
  int offsetAtPoint(const QPoint& point) const override {
    return input_->offsetAt(widget()->mapFromGlobal(point));
  }
  void scrollToSubstring(int startIndex, int endIndex) override {
    input_->setInputCursor(endIndex);
    input_->setInputCursor(startIndex);
  }
  QString attributes(int offset, int* startOffset, int* endOffset) const override {
    *startOffset = *endOffset = offset;  // plain text: none
    return {};
  }
  // The boundaries: Qt's, with -2 for the cursor as Qt's own interfaces take it.
  QString textBeforeOffset(int offset, QAccessible::TextBoundaryType type, int* startOffset,
                           int* endOffset) const override {
    return QAccessibleTextInterface::textBeforeOffset(at(offset), type, startOffset, endOffset);
  }
  QString textAfterOffset(int offset, QAccessible::TextBoundaryType type, int* startOffset,
                          int* endOffset) const override {
    return QAccessibleTextInterface::textAfterOffset(at(offset), type, startOffset, endOffset);
  }
  QString textAtOffset(int offset, QAccessible::TextBoundaryType type, int* startOffset,
                       int* endOffset) const override {
    return QAccessibleTextInterface::textAtOffset(at(offset), type, startOffset, endOffset);
  }

 private:
  int at(int offset) const { return offset == -2 ? cursorPosition() : offset; }

  ValueInput* input_;
};

}  // namespace

QAccessibleInterface* ValueInputInterface(const QString&, QObject* object) {
  auto* control = qobject_cast<QWidget*>(object);
  auto* input = qobject_cast<ValueInput*>(object);
  if (!control || !input) return nullptr;
  return new EditableValue(control, input);
}

}  // namespace zl
