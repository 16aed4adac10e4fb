// SPDX-FileCopyrightText: 2026 The Zentrolab developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/hours_field.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>
#include <QSignalBlocker>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTextCursor>
#include <algorithm>

#include "app/keypad_point.h"

namespace zl {
namespace {

// Room a one-line field leaves between its text area and its text, on either
// side: QLineEdit's private horizontal margin, 2 pixels since Qt 4, which no
// public API tells. The layout tests draw this field beside a real line edit
// under every style and compare them pixel by pixel: they fail if Qt changes it.
constexpr int kLineEditPrivateHorizontalMargin = 2;
// Right of right-aligned text besides: room for the cursor.
constexpr int kCursorRoom = 2;

}  // namespace

HoursField::HoursField(const QString& name, int typingLimit, QWidget* parent)
    : QPlainTextEdit(parent), ValueInput(*this, typingLimit) {
  setObjectName(name);
  setLineWrapMode(NoWrap);
  setWordWrapMode(QTextOption::NoWrap);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setTabChangesFocus(true);
  // The frame is a one-line field's, drawn with the panel in event(); the
  // text shows on that panel, which a focus frame may reach into.
  setFrameShape(QFrame::NoFrame);
  viewport()->setAutoFillBackground(false);
  document()->setDocumentMargin(2);
  // The default option survives setPlainText, unlike a block format.
  QTextOption option = document()->defaultTextOption();
  option.setAlignment(Qt::AlignRight);
  option.setWrapMode(QTextOption::NoWrap);
  document()->setDefaultTextOption(option);
  // What the last edit put where: the cursor of the widget stays where it
  // was when an assistive tool edits through a cursor of its own.
  connect(document(), &QTextDocument::contentsChange, this, [this](int position, int, int added) {
    editStart_ = position;
    editAdded_ = added;
  });
  connect(this, &QPlainTextEdit::textChanged, this, &HoursField::onTextChanged);
}

void HoursField::writeProgramText(const QString& text) {
  setPlainText(text);  // announces every call, changed or not: called on a change only
}

void HoursField::setInputCursor(int position) {
  QTextCursor cursor = textCursor();
  cursor.setPosition(position);
  setTextCursor(cursor);
}

std::pair<int, int> HoursField::inputSelection() const {
  const QTextCursor cursor = textCursor();
  return {cursor.selectionStart(), cursor.selectionEnd()};
}

void HoursField::selectInput(int start, int end) {
  QTextCursor cursor = textCursor();
  cursor.setPosition(start);
  cursor.setPosition(end, QTextCursor::KeepAnchor);
  setTextCursor(cursor);
}

QRect HoursField::characterRect(int offset) const {
  if (offset < 0 || offset >= toPlainText().size()) return {};
  QTextCursor cursor(document());
  cursor.setPosition(offset);
  const QRect at = cursorRect(cursor);
  const int width = fontMetrics().horizontalAdvance(toPlainText().at(offset));
  return {viewport()->mapToParent(at.topLeft()), QSize(width, at.height())};
}

int HoursField::offsetAt(QPoint point) {
  return cursorForPosition(viewport()->mapFromParent(point)).position();
}

// One edit block: one step of the undo history and one change of the text.
void HoursField::replaceText(int from, int to, const QString& text) {
  QTextCursor cursor(document());
  cursor.setPosition(from);
  cursor.setPosition(to, QTextCursor::KeepAnchor);
  cursor.insertText(text);
}

void HoursField::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) return;
  TypeWithKeypadPoint(event, [this](QKeyEvent* key) { QPlainTextEdit::keyPressEvent(key); });
}

QStyleOptionFrame HoursField::panelOption() const {
  // As a one-line field describes its panel to the style.
  QStyleOptionFrame panel;
  panel.initFrom(this);
  panel.rect = rect();
  panel.lineWidth = style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &panel, this);
  panel.midLineWidth = 0;
  panel.state |= QStyle::State_Sunken;
  panel.features = QStyleOptionFrame::None;
  return panel;
}

// The area outside the text is the panel's; the scroll area would fill it with
// the window's colour and draw a frame of another kind.
bool HoursField::event(QEvent* event) {
  if (event->type() != QEvent::Paint) return QPlainTextEdit::event(event);
  QPainter painter(this);
  const QStyleOptionFrame panel = panelOption();
  style()->drawPrimitive(QStyle::PE_PanelLineEdit, &panel, &painter, this);
  return true;
}

// What the style leaves around a one-line field's text: the frame, the room
// inside it, and the margins some styles (Adwaita) give a line edit's text when
// they polish it; the same at every size.
QMargins HoursField::textInsets() {
  if (!textInsets_) {
    const QStyleOptionFrame panel = panelOption();
    QLineEdit oneLine;
    oneLine.ensurePolished();
    const QRect inside = style()
                             ->subElementRect(QStyle::SE_LineEditContents, &panel, this)
                             .marginsRemoved(oneLine.textMargins());
    const QRect& all = panel.rect;
    textInsets_ = QMargins(inside.left() - all.left(), inside.top() - all.top(),
                           all.right() - inside.right(), all.bottom() - inside.bottom());
  }
  return *textInsets_;
}

// The text stands where a one-line field puts it: inside the frame, within
// the margins the style gives such a field's text, its line in the middle.
void HoursField::placeText() {
  const QRect text = rect().marginsRemoved(textInsets());
  // The document's margin stands for the field's own around its line. The
  // viewport, which is transparent, runs down to the bottom of the text area,
  // so that a line a little taller than the font's height never scrolls.
  const int margin = static_cast<int>(document()->documentMargin());
  const int top = text.top() + (text.height() - fontMetrics().height() + 1) / 2 - margin;
  const int side = kLineEditPrivateHorizontalMargin - margin;
  setViewportMargins(text.left() + side, top, width() - 1 - text.right() + side + kCursorRoom,
                     height() - 1 - text.bottom());
}

void HoursField::resizeEvent(QResizeEvent* event) {
  placeText();
  // After placeText: the base class lays the text out in the viewport its margins leave.
  QPlainTextEdit::resizeEvent(event);
}

void HoursField::changeEvent(QEvent* event) {
  QPlainTextEdit::changeEvent(event);
  if (event->type() == QEvent::StyleChange) {
    textInsets_.reset();
    placeText();
  }
}

// Program writes block the signal, so every change seen here is the user's:
// typed, pasted, dropped, undone or made by an assistive tool. Of the
// characters it inserted, TypedText keeps what typing would (line breaks
// and other characters no key types go), and the edit is made so, as part of
// the same step of the undo history; an edit none of whose characters fit is
// taken back. Undo and redo give back texts the field held: kept whole.
void HoursField::onTextChanged() {
  const QString edited = toPlainText();
  if (!document()->isRedoAvailable()) {
    const int start = std::clamp(editStart_, 0, static_cast<int>(edited.size()));
    const int added = std::clamp(editAdded_, 0, static_cast<int>(edited.size()) - start);
    const int kept = static_cast<int>(edited.size()) - added;
    const QString inserted = edited.mid(start, added);
    QString typed = TypedText(inserted, kept, typingLimit());
    // Taken back: what the edit replaced, from the text before it.
    if (typed.isEmpty() && !inserted.isEmpty())
      typed = lastText().mid(start, lastText().size() - kept);
    if (typed != inserted) {
      // The widget's cursor, at the end of the inserted characters, stays at
      // the end of those kept.
      const QSignalBlocker blocker(this);
      QTextCursor cursor(document());
      cursor.joinPreviousEditBlock();
      cursor.setPosition(start);
      cursor.setPosition(start + added, QTextCursor::KeepAnchor);
      cursor.insertText(typed);
      cursor.endEditBlock();
    }
  }
  textChangedByUser();
}

}  // namespace zl
