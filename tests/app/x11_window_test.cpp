// SPDX-FileCopyrightText: 2026 The Zentrolab developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The window on a real X server under a real window manager (under_x11.sh):
// staying on top keeps the native window, and both windows open centred with
// the frame the window manager gives them.
#include <xcb/xcb.h>

#include <QAction>
#include <QGuiApplication>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

#include "app/about_box.h"
#include "app/pages_dlg.h"

namespace {

xcb_connection_t* Connection() {
  return qGuiApp->nativeInterface<QNativeInterface::QX11Application>()->connection();
}

xcb_atom_t Atom(const char* name) {
  xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(
      Connection(), xcb_intern_atom(Connection(), 0, static_cast<uint16_t>(strlen(name)), name),
      nullptr);
  const xcb_atom_t atom = reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
  free(reply);
  return atom;
}

// The 32-bit values of a window's property (atoms, window ids).
std::vector<uint32_t> Property(xcb_window_t window, const char* name) {
  xcb_get_property_reply_t* reply = xcb_get_property_reply(
      Connection(), xcb_get_property(Connection(), 0, window, Atom(name), XCB_ATOM_ANY, 0, 64),
      nullptr);
  std::vector<uint32_t> values;
  if (reply && reply->format == 32) {
    const auto* data = static_cast<const uint32_t*>(xcb_get_property_value(reply));
    values.assign(data, data + xcb_get_property_value_length(reply) / 4);
  }
  free(reply);
  return values;
}

bool Has(const std::vector<uint32_t>& values, uint32_t value) {
  return std::find(values.begin(), values.end(), value) != values.end();
}

// Where the window manager's frame around a window stands on the screen, as
// the X server has it: the window's ancestor that is a child of the root.
QRect FrameOnX(const QWidget& window) {
  xcb_window_t frame = static_cast<xcb_window_t>(window.winId());
  for (;;) {
    xcb_query_tree_reply_t* tree =
        xcb_query_tree_reply(Connection(), xcb_query_tree(Connection(), frame), nullptr);
    if (!tree) return {};
    const bool top = tree->parent == tree->root;
    const xcb_window_t parent = tree->parent;
    free(tree);
    if (top) break;
    frame = parent;
  }
  xcb_get_geometry_reply_t* g =
      xcb_get_geometry_reply(Connection(), xcb_get_geometry(Connection(), frame), nullptr);
  if (!g) return {};
  const QRect rect(g->x, g->y, g->width + 2 * g->border_width, g->height + 2 * g->border_width);
  free(g);
  return rect;
}

// Once the window manager has framed the window (its frame is larger than it).
bool Framed(const QWidget& window) {
  return window.isVisible() && FrameOnX(window).height() > window.height();
}

// How far the middle of a window's frame lies from the middle of the free area.
QPointF OffCentre(const QWidget& window) {
  return QRectF(FrameOnX(window)).center() - QRectF(window.screen()->availableGeometry()).center();
}

bool Viewable(const QWidget& window) {
  xcb_get_window_attributes_reply_t* attributes = xcb_get_window_attributes_reply(
      Connection(), xcb_get_window_attributes(Connection(), window.winId()), nullptr);
  const bool viewable = attributes && attributes->map_state == XCB_MAP_STATE_VIEWABLE;
  free(attributes);
  return viewable;
}

// The main window as the program shows it, once the window manager has framed
// it and it stands where it opens.
std::unique_ptr<zl::TPagesDlg> ShownWindow() {
  auto window = std::make_unique<zl::TPagesDlg>();
  window->show();
  if (!QTest::qWaitFor(
          [&window] { return Framed(*window) && OffCentre(*window).manhattanLength() <= 1.0; }))
    qWarning("the window did not open framed in the middle of the screen");
  return window;
}

}  // namespace

class X11WindowTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
      QSKIP("needs the xcb platform (run through under_x11.sh)");
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(Connection())).data->root;
    QTRY_VERIFY_WITH_TIMEOUT(!Property(root, "_NET_SUPPORTING_WM_CHECK").empty(), 10000);
    // It announces itself before it has taken over the screen, and a window
    // mapped meanwhile may stay unframed: it is ready once it frames a new one.
    bool ready = false;
    for (int attempt = 0; attempt < 10 && !ready; ++attempt) {
      QWidget probe;
      probe.show();
      ready = QTest::qWaitFor([&probe] { return Framed(probe); }, 1000);
    }
    QVERIFY2(ready, "the window manager frames no window");
  }

  // The window manager keeps the same window above the others, and back; it
  // is never unmapped and never moves.
  void stayOnTopKeepsTheNativeWindow() {
    const auto window = ShownWindow();
    const WId native = window->winId();
    const QRect frame = FrameOnX(*window);
    auto* command = window->findChild<QAction*>(QStringLiteral("N4"));
    const xcb_atom_t above = Atom("_NET_WM_STATE_ABOVE");
    for (const bool onTop : {true, false}) {
      command->trigger();
      QTRY_COMPARE(Has(Property(native, "_NET_WM_STATE"), above), onTop);
      QCOMPARE(window->winId(), native);
      QVERIFY(Viewable(*window));
      QCOMPARE(FrameOnX(*window), frame);
    }
  }

  void mainWindowOpensCentred() {
    const auto window = ShownWindow();
    QVERIFY(Framed(*window));
    QVERIFY(OffCentre(*window).manhattanLength() <= 1.0);
  }

  // On the first opening too, when the box has never been framed before.
  void aboutBoxOpensCentredEveryTime() {
    const auto window = ShownWindow();
    window->move(0, 0);
    zl::TAboutBox* about = window->aboutBox();
    for (int opening = 1; opening <= 2; ++opening) {
      bool framed = false;
      bool moved = false;
      QPointF offCentre;
      QTimer::singleShot(0, about, [&] {
        framed = QTest::qWaitFor(
            [about] { return about->windowHandle()->isExposed() && Framed(*about); });
        QTest::qWait(200);  // time for a correction to show, were there one
        offCentre = OffCentre(*about);
        about->move(0, 0);  // by the user, before he closes it
        moved = QTest::qWaitFor([about] { return FrameOnX(*about).top() < 50; });
        about->OKButtonClick();
      });
      window->findChild<QAction*>(QStringLiteral("N2"))->trigger();
      QVERIFY2(framed, qPrintable(QStringLiteral("opening %1: never framed").arg(opening)));
      QVERIFY2(offCentre.manhattanLength() <= 1.0,
               qPrintable(QStringLiteral("opening %1: %2, %3 px off the middle")
                              .arg(opening)
                              .arg(offCentre.x())
                              .arg(offCentre.y())));
      QVERIFY(moved);
    }
  }
};

QTEST_MAIN(X11WindowTest)
#include "x11_window_test.moc"
