// SPDX-FileCopyrightText: 2026 The Zentrolab developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Which window system the program asks Qt for, from the session it finds.
#include <QTest>

#include "app/application_setup.h"

class PlatformChoiceTest : public QObject {
  Q_OBJECT

 private slots:
  void choosesX11OnlyUnderWaylandWithXWayland_data() {
    QTest::addColumn<QByteArray>("chosen");  // QT_QPA_PLATFORM as the user left it
    QTest::addColumn<QByteArray>("wayland");
    QTest::addColumn<QByteArray>("session");
    QTest::addColumn<QByteArray>("x11");
    QTest::addColumn<QByteArray>("platform");
    QTest::newRow("Wayland with XWayland")
        << QByteArray() << QByteArray("wayland-0") << QByteArray("wayland") << QByteArray(":0")
        << QByteArray("xcb;wayland");
    QTest::newRow("Wayland session, default socket")
        << QByteArray() << QByteArray() << QByteArray("wayland") << QByteArray(":0")
        << QByteArray("xcb;wayland");
    QTest::newRow("Wayland alone") << QByteArray() << QByteArray("wayland-0")
                                   << QByteArray("wayland") << QByteArray() << QByteArray();
    QTest::newRow("the user's choice")
        << QByteArray("wayland") << QByteArray("wayland-0") << QByteArray("wayland")
        << QByteArray(":0") << QByteArray("wayland");
    QTest::newRow("X11 session") << QByteArray() << QByteArray() << QByteArray("x11")
                                 << QByteArray(":0") << QByteArray();
  }
  void choosesX11OnlyUnderWaylandWithXWayland() {
    QFETCH(QByteArray, chosen);
    QFETCH(QByteArray, wayland);
    QFETCH(QByteArray, session);
    QFETCH(QByteArray, x11);
    QFETCH(QByteArray, platform);
    const std::pair<const char*, const QByteArray&> environment[] = {{"QT_QPA_PLATFORM", chosen},
                                                                     {"WAYLAND_DISPLAY", wayland},
                                                                     {"XDG_SESSION_TYPE", session},
                                                                     {"DISPLAY", x11}};
    for (const auto& [name, value] : environment) {
      if (value.isEmpty())
        qunsetenv(name);
      else
        qputenv(name, value);
    }
    zl::PreferX11UnderWayland();
    QCOMPARE(qgetenv("QT_QPA_PLATFORM"), platform);
  }
};

QTEST_APPLESS_MAIN(PlatformChoiceTest)
#include "platform_choice_test.moc"
