// SPDX-FileCopyrightText: 2026 The Zentrolab developers
// SPDX-License-Identifier: GPL-3.0-or-later
// What the window asks of a control holding a value that the user types and
// the program writes: the value fields and the hours field of the run time.
// The typing limit applies to typing and pasting only; text written by the
// program may be longer and is never cut.
#pragma once

#include <QObject>
#include <QString>
#include <functional>

namespace zl {

class ValueInput {
 public:
  virtual ~ValueInput() = default;

  virtual int typingLimit() const = 0;
  // Replaces the text without signals and without the typing limit. Unless the
  // control has the focus, the cursor goes to the start so the text's beginning
  // shows; the control being typed in keeps its cursor where it stood.
  virtual void setProgramText(const QString& text) = 0;
  // Runs `handler`, for as long as `context` lives, each time the user changes
  // the text: only when it really differs (a key the typing limit drops
  // changes nothing).
  virtual void connectUserEdits(QObject* context, std::function<void()> handler) = 0;
};

}  // namespace zl

// qobject_cast<zl::ValueInput*> finds it on either kind of control.
Q_DECLARE_INTERFACE(zl::ValueInput, "org.zentrolab.ValueInput")
