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
#include <utility>

#include "app/keypad_point.h"
#include "app/typeable_text.h"
#include "app/typing_limit.h"

namespace zl {
namespace {

// Room a one-line field leaves between its text area and its text, on either
// side: QLineEdit's private horizontal margin, 2 pixels since Qt 4, which no
// public API tells. The layout tests draw this field beside a real line edit
// under every style and compare them pixel by pixel: they fail if Qt changes it.
constexpr int QLineEditPrivateHorizontalMargin() { return 2; }
// Right of right-aligned text besides: room for the cursor.
constexpr int kCursorRoom = 2;

// How many characters two texts share at their start and, after those, at
// their end.
std::pair<int, int> DifferingSpan(const QString& a, const QString& b) {
  const int shorter = static_cast<int>(std::min(a.size(), b.size()));
  int first = 0;
  while (first < shorter && a[first] == b[first]) ++first;
  int last = 0;
  while (last < shorter - first && a[a.size() - 1 - last] == b[b.size() - 1 - last]) ++last;
  return {first, last};
}

}  // namespace

HoursField::HoursField(const QString& name, int typingLimit, QWidget* parent)
    : QPlainTextEdit(parent), typingLimit_(typingLimit) {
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
  // Where an edit ends: the cursor of the widget stays where it was when an
  // assistive tool inserts text through a cursor of its own.
  connect(document(), &QTextDocument::contentsChange, this,
          [this](int position, int, int added) { editEnd_ = position + added; });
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
  const int side = QLineEditPrivateHorizontalMargin() - margin;
  setViewportMargins(text.left() + side, top, width() - 1 - text.right() + side + kCursorRoom,
                     height() - 1 - text.bottom());
}

void HoursField::resizeEvent(QResizeEvent* event) {
  placeText();
  // Lays the text out again in the viewport as it now stands.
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
// typed, pasted, dropped, undone or made by an assistive tool. Line breaks and
// other characters no key types are dropped, and so are the characters
// inserted last that pass the typing limit.
void HoursField::onTextChanged() {
  const QString edited = toPlainText();
  QString text = edited;
  int end = std::clamp(editEnd_, 0, static_cast<int>(text.size()));
  DropUntypeable(text, end);
  const int allowed = std::max(typingLimit_, static_cast<int>(lastText_.size()));
  const int from = FirstExcessCharacter(static_cast<int>(text.size()), end, allowed);
  text.remove(from, end - from);
  if (text != edited) {
    // One edit of the part that differs; the widget's cursor moves with it.
    const QSignalBlocker blocker(this);
    const auto [first, last] = DifferingSpan(edited, text);
    QTextCursor cursor(document());
    cursor.setPosition(first);
    cursor.setPosition(static_cast<int>(edited.size()) - last, QTextCursor::KeepAnchor);
    cursor.insertText(text.mid(first, text.size() - last - first));
  }
  if (text == lastText_) return;
  lastText_ = text;
  emit userEdited();
}

}  // namespace zl
