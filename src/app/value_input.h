// SPDX-FileCopyrightText: 2026 The Zentrolab developers
// SPDX-License-Identifier: GPL-3.0-or-later
// What the window asks of a control holding a value that the user types and
// the program writes, and the one edit contract both kinds keep: the value
// fields (a line edit) and the hours field of the run time (a plain text edit).
// The typing limit applies to what the user types, pastes or sets; text
// written by the program may be longer and is never cut.
#pragma once

#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QRect>
#include <QString>
#include <functional>
#include <utility>
#include <vector>

class QWidget;

namespace zl {

class ValueInput {
 public:
  virtual ~ValueInput() = default;
  ValueInput(const ValueInput&) = delete;
  ValueInput& operator=(const ValueInput&) = delete;

  int typingLimit() const { return typingLimit_; }
  // Replaces the text without signals and without the typing limit; a text
  // equal to the present one is not set again. Unless the control has the
  // focus, the cursor goes to the start so the text's beginning shows; the
  // control being typed in keeps its cursor where it stood.
  void setProgramText(const QString& text);
  // Runs `handler`, for as long as `context` lives, each time the user changes
  // the text: once per edit, and only when it really differs (a key the
  // typing limit drops changes nothing).
  void connectUserEdits(QObject* context, std::function<void()> handler);

  // A user's edit that is no keystroke (an assistive tool's, a paste):
  // `text` in place of the characters from `from` to `to`, kept as typing it
  // there would keep it (TypedText), as one step of the control's undo
  // history and one change of its text. An edit none of whose characters fit
  // changes nothing.
  void userEdit(int from, int to, const QString& text);

  // The text as an assistive tool reads it, and where the user's cursor and
  // selection stand (start, end; equal without a selection).
  virtual QString inputText() const = 0;
  virtual int inputCursor() const = 0;
  virtual void setInputCursor(int position) = 0;
  virtual std::pair<int, int> inputSelection() const = 0;
  virtual void selectInput(int start, int end) = 0;
  // Where the character at `offset` stands in the control, and the offset at
  // a point of it.
  virtual QRect characterRect(int offset) const = 0;
  virtual int offsetAt(QPoint point) = 0;

 protected:
  ValueInput(QWidget& control, int typingLimit);

  // Every change of the text the program did not make comes here.
  void textChangedByUser();
  // The text the handlers last saw: before an edit, the text it started from.
  const QString& lastText() const { return lastText_; }
  // Whether the program is writing (setProgramText): its text is not cut.
  bool programWriting() const { return programWriting_; }

 private:
  // The program's write, signals blocked by the caller.
  virtual void writeProgramText(const QString& text) = 0;
  // One undoable user edit of the text: `text` in place of `from` to `to`.
  virtual void replaceText(int from, int to, const QString& text) = 0;

  QWidget& control_;
  int typingLimit_;
  bool programWriting_ = false;
  QString lastText_;  // the text the handlers last saw
  std::vector<std::pair<QPointer<QObject>, std::function<void()>>> handlers_;
};

// What typing keeps of `inserted` when it arrives among `kept` characters
// that stay: the characters no key types are dropped (typeable_text.h), then,
// as typing them one at a time would, those past the typing limit. A text
// grows up to the limit; one the program wrote longer takes nothing more.
QString TypedText(QString inserted, int kept, int typingLimit);

}  // namespace zl

// qobject_cast<zl::ValueInput*> finds it on either kind of control.
Q_DECLARE_INTERFACE(zl::ValueInput, "org.zentrolab.ValueInput")
