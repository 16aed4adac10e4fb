// SPDX-FileCopyrightText: 2026 The Zentrolab developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/value_field.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QValidator>

#include "app/keypad_point.h"

namespace zl {

// QLineEdit::setMaxLength would also cut the program's results, so the limit is
// a validator. It sees every edit the line edit makes: typed, pasted, dropped,
// committed by an input method, undone. An edit inserts its characters just
// before the cursor, in place of the selection it started from; of those,
// TypedText keeps what typing would. An edit none of whose characters fit is
// refused: the line edit then goes back to the text before it and keeps its
// undo history. Undo and redo give back texts the field held: kept whole.
class TypingLimitValidator : public QValidator {
 public:
  explicit TypingLimitValidator(ValueField* field) : QValidator(field), field_(field) {}

  State validate(QString& input, int& pos) const override {
    if (!field_->programWriting() && !field_->isRedoAvailable()) {
      const int kept = field_->baseLength_ - field_->baseSelected_;
      const int added = static_cast<int>(input.size()) - kept;
      const int from = pos - added;
      if (added > 0 && from >= 0) {
        const QString typed = TypedText(input.mid(from, added), kept, field_->typingLimit());
        if (typed.isEmpty()) return Invalid;
        input.replace(from, added, typed);
        pos = from + static_cast<int>(typed.size());
      }
    }
    field_->baseLength_ = static_cast<int>(input.size());
    return Acceptable;
  }

 private:
  ValueField* field_;
};

ValueField::ValueField(const QString& name, const QString& text, int typingLimit, QWidget* parent)
    : QLineEdit(parent), ValueInput(*this, typingLimit) {
  setObjectName(name);
  setValidator(new TypingLimitValidator(this));
  setProgramText(text);
  connect(this, &QLineEdit::selectionChanged, this,
          [this] { baseSelected_ = static_cast<int>(selectedText().size()); });
  // Not textEdited: an undo emits only textChanged. The program's writes block it.
  connect(this, &QLineEdit::textChanged, this, [this] { textChangedByUser(); });
}

void ValueField::writeProgramText(const QString& text) {
  setText(text);
  baseLength_ = static_cast<int>(text.size());
  baseSelected_ = 0;  // the write deselects, its signal blocked
}

void ValueField::replaceText(int from, int to, const QString& text) {
  // Through the line edit's own editing, which keeps the undo history
  // (setText would empty it). It parts the steps of its history where the
  // cursor moves: the edit is a step of its own, as a paste is, and typing
  // next to it is not undone with it.
  separateUndoStep();
  if (from == to)
    setCursorPosition(from);
  else
    setSelection(from, to - from);
  if (text.isEmpty())
    del();
  else
    insert(text);
  separateUndoStep();
}

void ValueField::separateUndoStep() {
  const int cursor = cursorPosition();
  setCursorPosition(cursor > 0 ? cursor - 1 : cursor + 1);
  setCursorPosition(cursor);
}

std::pair<int, int> ValueField::inputSelection() const {
  if (!hasSelectedText()) return {cursorPosition(), cursorPosition()};
  return {selectionStart(), selectionEnd()};
}

void ValueField::selectInput(int start, int end) { setSelection(start, end - start); }

// From the cursor's place, which the line edit tells, and the width of the
// text between the cursor and `offset`.
QRect ValueField::characterRect(int offset) const {
  const QString shown = text();
  if (offset < 0 || offset >= shown.size()) return {};
  const QFontMetrics metrics = fontMetrics();
  const int cursor = cursorPosition();
  const int x = cursorRect().center().x() + metrics.horizontalAdvance(shown.left(offset)) -
                metrics.horizontalAdvance(shown.left(cursor));
  return {x, cursorRect().top(), metrics.horizontalAdvance(shown.at(offset)), metrics.height()};
}

void ValueField::keyPressEvent(QKeyEvent* event) {
  // A paste cut by the validator would empty the undo history: it is cut first.
  if (event->matches(QKeySequence::Paste) && !isReadOnly()) {
    const auto [start, end] = inputSelection();
    userEdit(start, end, QGuiApplication::clipboard()->text());
    return;
  }
  TypeWithKeypadPoint(event, [this](QKeyEvent* key) { QLineEdit::keyPressEvent(key); });
}

}  // namespace zl
