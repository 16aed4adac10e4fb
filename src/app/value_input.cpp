// SPDX-FileCopyrightText: 2026 The Zentrolab developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/value_input.h"

#include <QSignalBlocker>
#include <QWidget>
#include <algorithm>

#include "app/typeable_text.h"

namespace zl {

QString TypedText(QString inserted, int kept, int typingLimit) {
  inserted.removeIf([](QChar c) { return !IsTypeable(c); });
  return inserted.left(std::clamp(typingLimit - kept, 0, static_cast<int>(inserted.size())));
}

ValueInput::ValueInput(QWidget& control, int typingLimit)
    : control_(control), typingLimit_(typingLimit) {}

void ValueInput::setProgramText(const QString& text) {
  if (inputText() != text) {
    const QSignalBlocker blocker(control_);
    const int userCursor = inputCursor();
    programWriting_ = true;
    writeProgramText(text);
    programWriting_ = false;
    // A result shows its beginning (a long one would otherwise show only its
    // tail); the field being typed in keeps its cursor where it stood.
    setInputCursor(control_.hasFocus() ? std::min(userCursor, static_cast<int>(text.size())) : 0);
  }
  lastText_ = inputText();
}

void ValueInput::connectUserEdits(QObject* context, std::function<void()> handler) {
  handlers_.emplace_back(context, std::move(handler));
}

void ValueInput::userEdit(int from, int to, const QString& text) {
  const QString old = inputText();
  from = std::clamp(from, 0, static_cast<int>(old.size()));
  to = std::clamp(to, from, static_cast<int>(old.size()));
  const QString typed = TypedText(text, static_cast<int>(old.size()) - (to - from), typingLimit_);
  if (typed.isEmpty() && (!text.isEmpty() || from == to)) return;
  replaceText(from, to, typed);
}

void ValueInput::textChangedByUser() {
  const QString text = inputText();
  if (text == lastText_) return;
  lastText_ = text;
  for (const auto& [context, handler] : handlers_) {
    if (context) handler();
  }
}

}  // namespace zl
