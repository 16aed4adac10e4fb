// SPDX-FileCopyrightText: 2026 The Zentrolab developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/hours_field.h"

#include <QKeyEvent>
#include <QMimeData>
#include <QRegularExpression>
#include <QSignalBlocker>
#include <QTextCursor>
#include <algorithm>
#include <utility>

#include "app/typing_limit.h"

namespace zl {

HoursField::HoursField(const QString& name, int typingLimit, QWidget* parent)
    : QPlainTextEdit(parent), typingLimit_(typingLimit) {
  setObjectName(name);
  setLineWrapMode(NoWrap);
  setWordWrapMode(QTextOption::NoWrap);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setTabChangesFocus(true);
  document()->setDocumentMargin(2);
  // The default option survives setPlainText, unlike a block format.
  QTextOption option = document()->defaultTextOption();
  option.setAlignment(Qt::AlignRight);
  option.setWrapMode(QTextOption::NoWrap);
  document()->setDefaultTextOption(option);
  connect(this, &QPlainTextEdit::textChanged, this, &HoursField::onTextChanged);
}

void HoursField::setProgramText(const QString& text) {
  // setPlainText announces every call, changed or not, and resets the cursor.
  if (toPlainText() != text) {
    const QSignalBlocker blocker(this);
    const int userCursor = textCursor().position();
    setPlainText(text);  // puts the cursor at the start
    if (hasFocus()) {
      QTextCursor cursor = textCursor();
      cursor.setPosition(std::min(userCursor, static_cast<int>(toPlainText().size())));
      setTextCursor(cursor);
    }
  }
  lastText_ = toPlainText();
}

void HoursField::connectUserEdits(QObject* context, std::function<void()> handler) {
  connect(this, &HoursField::userEdited, context, std::move(handler));
}

void HoursField::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) return;
  QPlainTextEdit::keyPressEvent(event);
}

// The one line sits in the middle, as in a one-line field.
void HoursField::resizeEvent(QResizeEvent* event) {
  QPlainTextEdit::resizeEvent(event);
  const int free = contentsRect().height() - fontMetrics().height() -
                   2 * static_cast<int>(document()->documentMargin());
  setViewportMargins(0, std::max(0, free / 2), 0, 0);
}

void HoursField::insertFromMimeData(const QMimeData* source) {
  static const QRegularExpression lineBreaks(QStringLiteral("[\\r\\n\\x{2028}\\x{2029}]"));
  insertPlainText(source->text().remove(lineBreaks));
}

// Program writes block the signal, so every change seen here is the user's.
void HoursField::onTextChanged() {
  const int allowed = std::max(typingLimit_, static_cast<int>(lastText_.size()));
  QTextCursor cursor = textCursor();
  const int end = cursor.position();
  const int from = FirstExcessCharacter(static_cast<int>(toPlainText().size()), end, allowed);
  if (from < end) {
    const QSignalBlocker blocker(this);
    cursor.setPosition(from);
    cursor.setPosition(end, QTextCursor::KeepAnchor);
    cursor.removeSelectedText();
    setTextCursor(cursor);
  }
  if (toPlainText() == lastText_) return;
  lastText_ = toPlainText();
  emit userEdited();
}

}  // namespace zl
