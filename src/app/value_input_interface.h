// SPDX-FileCopyrightText: 2026 The Zentrolab developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A value field and the hours field as an assistive tool sees them: editable
// text whose edits are the user's own (ValueInput::userEdit). Qt's own
// interfaces would set the whole text at once (a line edit's history emptied,
// its typing limit counted against the whole text) or delete, then insert
// (the hours field's handler run on the text in between).
#pragma once

class QAccessibleInterface;
class QObject;
class QString;

namespace zl {

// For QAccessible::installFactory (the application's set-up installs it).
QAccessibleInterface* ValueInputInterface(const QString& className, QObject* object);

}  // namespace zl
