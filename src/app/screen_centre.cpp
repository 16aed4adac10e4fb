// SPDX-FileCopyrightText: 2026 The Zentrolab developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/screen_centre.h"

#include <QEvent>
#include <QPointer>
#include <QScreen>
#include <QWidget>
#include <QWindow>

namespace zl {
namespace {

// The frame around a window's client area once the window is on screen;
// none before (what a window manager reports while it frames a window is
// not to be trusted).
QMargins FrameOnScreen(const QWidget& window) {
  const QWindow* native = window.windowHandle();
  return native && native->isExposed() ? native->frameMargins() : QMargins();
}

class Centrer : public QObject {
 public:
  Centrer(QWidget& window, Centring when, const QWidget* framedLike)
      : QObject(&window), window_(window), when_(when), framedLike_(framedLike) {
    window.installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    switch (event->type()) {
      case QEvent::Show:
        if (watched != &window_ || (shown_ && when_ == Centring::kFirstShowing)) break;
        shown_ = true;
        following_ = true;
        // The native window exists by now: its expose tells when it is on
        // screen, framed.
        if (QWindow* native = window_.windowHandle(); native && native != watchedNative_) {
          native->installEventFilter(this);
          watchedNative_ = native;
        }
        centre();
        break;
      case QEvent::Hide:
        if (watched == &window_) following_ = false;
        break;
      case QEvent::Expose:
      case QEvent::Move:
      case QEvent::Resize:
        if (!following_) break;
        if (const QMargins frame = FrameOnScreen(window_);
            !frame.isNull() && frame != assumedFrame_)
          centre();
        break;
      default:
        break;
    }
    return false;
  }

 private:
  void centre() {
    const QScreen* screen = window_.screen();
    if (!screen) return;
    if (const QMargins own = FrameOnScreen(window_); !own.isNull()) lastFrame_ = own;
    QMargins frame = lastFrame_;
    if (frame.isNull() && framedLike_) frame = FrameOnScreen(*framedLike_);
    assumedFrame_ = frame;
    const QRect framed(QPoint(0, 0), window_.size().grownBy(frame));
    const QPoint frameTopLeft = screen->availableGeometry().center() - framed.center();
    // The client area is placed; the window manager puts the frame around it.
    window_.setGeometry(QRect(frameTopLeft + QPoint(frame.left(), frame.top()), window_.size()));
  }

  QWidget& window_;
  const Centring when_;
  QPointer<const QWidget> framedLike_;
  QPointer<QWindow> watchedNative_;
  QMargins lastFrame_;     // the window's own, from when it was last on screen
  QMargins assumedFrame_;  // the one it was last centred with
  bool shown_ = false;
  bool following_ = false;
};

}  // namespace

void CentreWhenShown(QWidget& window, Centring when, const QWidget* framedLike) {
  new Centrer(window, when, framedLike);
}

}  // namespace zl
