// SPDX-FileCopyrightText: 2026 The Zentrolab developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The floor's window: a bare Qt Widgets window shaped like Zentrolab's (a
// menu, six tabs of captions, fields, check boxes, radio buttons, buttons, a
// group box and a selector on each page, placed at fixed positions), holding
// as many widgets as asked.
#pragma once

#include <QMainWindow>

void BuildFloorWindow(QMainWindow& window, int widgets);
