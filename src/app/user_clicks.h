// SPDX-FileCopyrightText: 2026 The Zentrolab developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A button's handler runs once for every change the user makes, however it
// comes: a click, a key, or an assistive tool's Toggle, which changes the check
// state without a click. The program's own writes block the signals and run
// nothing here.
#pragma once

#include <QAbstractButton>
#include <QObject>
#include <functional>

namespace zl {

// Runs `handler`, for as long as `context` lives: for a push button on each
// click; for a check box on each change of its check state; for a radio button
// when it becomes checked (the one it unchecks runs nothing), and on a click
// that leaves it checked as it was.
void ConnectUserClicks(QAbstractButton& button, QObject* context, std::function<void()> handler);

}  // namespace zl
