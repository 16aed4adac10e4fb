#include "app/app_icon.h"

#include <QPainter>
#include <QPixmap>

namespace zl {
namespace {

QPixmap DrawIcon(int size) {
  QPixmap pixmap(size, size);
  pixmap.fill(Qt::transparent);
  QPainter painter(&pixmap);
  painter.setRenderHint(QPainter::Antialiasing, false);
  painter.scale(size / 32.0, size / 32.0);
  painter.setPen(Qt::NoPen);
  painter.setBrush(QColor(0, 0, 128));
  painter.drawRect(1, 1, 30, 30);
  painter.setPen(QPen(Qt::white, 2));
  painter.drawLine(3, 16, 8, 16);
  painter.drawLine(24, 16, 29, 16);
  painter.setBrush(QColor(255, 255, 0));
  painter.setPen(QPen(Qt::white, 1));
  painter.drawRect(8, 11, 16, 10);
  painter.setPen(QPen(QColor(128, 0, 0), 2));
  painter.drawLine(12, 11, 12, 21);
  painter.drawLine(16, 11, 16, 21);
  painter.drawLine(20, 11, 20, 21);
  return pixmap;
}

}  // namespace

QIcon AppIcon() {
  static const QIcon icon = [] {
    QIcon result;
    result.addPixmap(DrawIcon(32));
    result.addPixmap(DrawIcon(64));
    return result;
  }();
  return icon;
}

}  // namespace zl
