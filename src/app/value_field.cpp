// SPDX-FileCopyrightText: 2026 The Zentrolab developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/value_field.h"

#include <QSignalBlocker>
#include <QValidator>
#include <algorithm>
#include <utility>

#include "app/keypad_point.h"
#include "app/typeable_text.h"
#include "app/typing_limit.h"

namespace zl {

// QLineEdit::setMaxLength would also cut the program's results, so the limit is
// a validator: it lets a typed or pasted text grow only up to the limit, keeps
// the inserted characters that fit and drops the rest, and lets a longer
// written text be shortened freely. Qt validates text set through setText as
// well (an assistive tool's), with the cursor at its end: the whole new text
// counts as inserted, as if it had been pasted over all of the old.
class TypingLimitValidator : public QValidator {
 public:
  explicit TypingLimitValidator(ValueField* field) : QValidator(field), field_(field) {}

  State validate(QString& input, int& pos) const override {
    if (!field_->programWrite_) {
      DropUntypeable(input, pos);
      const int allowed = std::max(field_->typingLimit_, field_->acceptedLength_);
      const int from = FirstExcessCharacter(static_cast<int>(input.size()), pos, allowed);
      input.remove(from, pos - from);
      pos = from;
      if (input.size() > allowed) return Invalid;
    }
    field_->acceptedLength_ = static_cast<int>(input.size());
    return Acceptable;
  }

 private:
  ValueField* field_;
};

ValueField::ValueField(const QString& name, const QString& text, int typingLimit, QWidget* parent)
    : QLineEdit(text, parent),
      typingLimit_(typingLimit),
      acceptedLength_(static_cast<int>(text.size())),
      lastText_(text) {
  setObjectName(name);
  setValidator(new TypingLimitValidator(this));
  // Not textEdited: text set through setText (an assistive tool's) emits only
  // textChanged. The program's writes block it.
  connect(this, &QLineEdit::textChanged, this, [this](const QString& text) {
    if (text == lastText_) return;
    lastText_ = text;
    emit userEdited();
  });
}

void ValueField::setProgramText(const QString& text) {
  const QSignalBlocker blocker(this);
  const int userCursor = cursorPosition();
  programWrite_ = true;
  setText(text);
  programWrite_ = false;
  // A result shows its beginning (a long one would otherwise show only its
  // tail); the field being typed in keeps its cursor where it stood.
  setCursorPosition(hasFocus() ? std::min(userCursor, static_cast<int>(this->text().size())) : 0);
  acceptedLength_ = static_cast<int>(this->text().size());
  lastText_ = this->text();
}

void ValueField::connectUserEdits(QObject* context, std::function<void()> handler) {
  connect(this, &ValueField::userEdited, context, std::move(handler));
}

void ValueField::keyPressEvent(QKeyEvent* event) {
  TypeWithKeypadPoint(event, [this](QKeyEvent* key) { QLineEdit::keyPressEvent(key); });
}

}  // namespace zl
