// SPDX-FileCopyrightText: 2026 The Zentrolab developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/app_icon.h"

#include <QIconEngine>
#include <QPainter>
#include <QPixmap>
#include <QRect>
#include <algorithm>
#include <cmath>

#include "app/app_icon_shapes.h"

namespace zl {
namespace {

class AppIconEngine final : public QIconEngine {
 public:
  void paint(QPainter* painter, const QRect& rect, QIcon::Mode, QIcon::State) override {
    PaintAppIcon(*painter, rect);
  }

  QPixmap pixmap(const QSize& size, QIcon::Mode, QIcon::State) override {
    const int side = std::min(size.width(), size.height());
    return side > 0 ? QPixmap::fromImage(AppIconImage(side)) : QPixmap();
  }

  QIconEngine* clone() const override { return new AppIconEngine; }
  QString key() const override { return QStringLiteral("zentrolab"); }

  // The sizes the picture was drawn for; window systems ask for these.
  QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override {
    return {QSize(kIconGrid, kIconGrid), QSize(2 * kIconGrid, 2 * kIconGrid)};
  }
};

}  // namespace

void PaintAppIcon(QPainter& painter, const QRect& target) {
  const int side = std::min(target.width(), target.height());
  const QPoint origin(target.x() + (target.width() - side) / 2,
                      target.y() + (target.height() - side) / 2);
  const auto px = [side](int units) {
    return static_cast<int>(std::lround(static_cast<double>(units) * side / kIconGrid));
  };
  for (const IconRect& r : kIconRects) {
    const QRect pixels(QPoint(px(r.x), px(r.y)) + origin,
                       QPoint(px(r.x + r.width) - 1, px(r.y + r.height) - 1) + origin);
    painter.fillRect(pixels, QColor::fromRgb(r.rgb));
  }
}

QImage AppIconImage(int size) {
  QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  QPainter painter(&image);
  PaintAppIcon(painter, image.rect());
  return image;
}

QIcon AppIcon() {
  static const QIcon icon(new AppIconEngine);
  return icon;
}

}  // namespace zl
