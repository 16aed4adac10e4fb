// SPDX-FileCopyrightText: 2026 The Zentrolab developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QIcon>
#include <QImage>

class QPainter;
class QRect;

namespace zl {

// The program's icon. Painted on demand at the exact pixel size asked for, so it
// stays sharp at any device pixel ratio and costs nothing until first shown.
QIcon AppIcon();

// Paints the picture into `target`, each edge snapped to whole pixels.
void PaintAppIcon(QPainter& painter, const QRect& target);

// The picture as a transparent square image of `size` pixels.
QImage AppIconImage(int size);

}  // namespace zl
