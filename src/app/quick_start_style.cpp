// SPDX-FileCopyrightText: 2026 The Zentrolab developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/quick_start_style.h"

#include <qdrawutil.h>

#include <QGroupBox>
#include <QIconEngine>
#include <QImageReader>
#include <QLibraryInfo>
#include <QPainter>
#include <QPointer>
#include <QProxyStyle>
#include <QStyleOption>
#include <optional>

namespace zl {
namespace {

// Stands for a standard icon and asks the style for it the first time
// anything is asked of the icon.
class DeferredStandardIcon final : public QIconEngine {
 public:
  DeferredStandardIcon(QStyle* style, QStyle::StandardPixmap which)
      : style_(style), which_(which) {}

  void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override {
    real().paint(painter, rect, Qt::AlignCenter, mode, state);
  }
  QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
    return real().pixmap(size, 1.0, mode, state);
  }
  // `size` is in device pixels here; the icon scales what it is given.
  QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state,
                       qreal scale) override {
    return real().pixmap(size / scale, scale, mode, state);
  }
  QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
    return real().actualSize(size, mode, state);
  }
  QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override {
    return real().availableSizes(mode, state);
  }
  QString iconName() override { return real().name(); }
  bool isNull() override { return real().isNull(); }
  QString key() const override { return QStringLiteral("zentrolab-deferred"); }
  QIconEngine* clone() const override { return new DeferredStandardIcon(*this); }

 private:
  const QIcon& real() {
    if (!real_) real_ = style_ ? style_->standardIcon(which_) : QIcon();
    return *real_;
  }

  QPointer<QStyle> style_;
  QStyle::StandardPixmap which_;
  std::optional<QIcon> real_;
};

// Fusion's group-box frame: the picture it draws a titled box's frame from.
QPixmap GroupFrame() {
  QImageReader reader(
      QStringLiteral(":/qt-project.org/styles/commonstyle/images/fusion_groupbox.png"), "png");
  reader.setAutoDetectImageFormat(false);  // no asking the plugins
  return QPixmap::fromImageReader(&reader);
}

// Where the frame is drawn as below: Fusion as Qt 6.4 draws it (later
// versions place the frame otherwise).
bool DrawsFusion64GroupFrame(const QStyle& base) {
  return base.name() == QLatin1String("fusion") && QLibraryInfo::version().majorVersion() == 6 &&
         QLibraryInfo::version().minorVersion() == 4;
}

class QuickStyle final : public QProxyStyle {
 public:
  explicit QuickStyle(QStyle* base)
      : QProxyStyle(base), drawsGroupFrame_(DrawsFusion64GroupFrame(*baseStyle())) {}

  QIcon standardIcon(StandardPixmap which, const QStyleOption* option,
                     const QWidget* widget) const override {
    if (which == SP_ToolBarHorizontalExtensionButton || which == SP_ToolBarVerticalExtensionButton)
      return QIcon(new DeferredStandardIcon(baseStyle(), which));
    return QProxyStyle::standardIcon(which, option, widget);
  }

  void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override {
    if (element == PE_FrameGroupBox && DrawTitledGroupFrame(option, painter, widget)) return;
    QProxyStyle::drawPrimitive(element, option, painter, widget);
  }

 private:
  // As Fusion draws the frame of a box with a title (or a check box): its
  // picture stretched over the box below the title line. Anything else, or
  // another base style, is left to the base.
  bool DrawTitledGroupFrame(const QStyleOption* option, QPainter* painter,
                            const QWidget* widget) const {
    const auto* box = qobject_cast<const QGroupBox*>(widget);
    if (!drawsGroupFrame_ || !box || (box->title().isEmpty() && !box->isCheckable())) return false;
    if (!groupFrame_) groupFrame_ = GroupFrame();
    if (groupFrame_->isNull()) return false;
    constexpr int kBelowTitle = 3;
    const int titleLine =
        qMax(baseStyle()->pixelMetric(PM_ExclusiveIndicatorHeight), option->fontMetrics.height());
    qDrawBorderPixmap(painter, option->rect.adjusted(0, titleLine + kBelowTitle, 0, 0),
                      QMargins(6, 6, 6, 6), *groupFrame_);
    return true;
  }

  const bool drawsGroupFrame_;
  mutable std::optional<QPixmap> groupFrame_;
};

}  // namespace

QStyle* QuickStartStyle(QStyle* base) { return new QuickStyle(base); }

}  // namespace zl
