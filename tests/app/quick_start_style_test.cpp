// SPDX-FileCopyrightText: 2026 The Zentrolab developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The quick-start style draws exactly what its base draws, without loading
// image plugins for a group box, and makes the menu bar's overflow icon only
// when it is first drawn.
#include "app/quick_start_style.h"

#include <link.h>

#include <QApplication>
#include <QGroupBox>
#include <QLibraryInfo>
#include <QMenuBar>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QTest>
#include <QToolButton>
#include <cstring>
#include <memory>

namespace {

// Fusion, counting how often it is asked for each standard icon.
class CountingStyle : public QProxyStyle {
 public:
  CountingStyle() : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))) {}

  QIcon standardIcon(StandardPixmap which, const QStyleOption* option,
                     const QWidget* widget) const override {
    ++asked[which];
    return QProxyStyle::standardIcon(which, option, widget);
  }

  mutable QHash<StandardPixmap, int> asked;
};

QImage Picture(const QIcon& icon) { return icon.pixmap(16, 16).toImage(); }

bool AnyImagePluginLoaded() {
  bool found = false;
  dl_iterate_phdr(
      [](dl_phdr_info* info, size_t, void* data) {
        if (std::strstr(info->dlpi_name, "/imageformats/")) *static_cast<bool*>(data) = true;
        return 0;
      },
      &found);
  return found;
}

// A group box as it looks drawn by `style`.
QImage GroupBoxIn(QStyle* style, const QString& title, bool checkable, QSize size) {
  QGroupBox box(title);
  box.setCheckable(checkable);
  box.setStyle(style);
  box.resize(size);
  return box.grab().toImage();
}

std::unique_ptr<QStyle> Fusion() {
  return std::unique_ptr<QStyle>(QStyleFactory::create(QStringLiteral("Fusion")));
}

}  // namespace

class QuickStartStyleTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    counting_ = new CountingStyle;
    QApplication::setStyle(zl::QuickStartStyle(counting_));
    quick_.reset(zl::QuickStartStyle(Fusion().release()));
  }

  // First: anything drawn by plain Fusion loads the plugins for good.
  void groupBoxIsDrawnWithoutImagePlugins() {
    if (QLibraryInfo::version().majorVersion() != 6 || QLibraryInfo::version().minorVersion() != 4)
      QSKIP("the frame is Fusion's own on this Qt");
    QVERIFY(!AnyImagePluginLoaded());
    GroupBoxIn(quick_.get(), QStringLiteral("Сопротивление"), false, {200, 80});
    QVERIFY(!AnyImagePluginLoaded());
    // The check sees them when they are loaded.
    const auto fusion = Fusion();
    GroupBoxIn(fusion.get(), QStringLiteral("Сопротивление"), false, {200, 80});
    QVERIFY(AnyImagePluginLoaded());
  }

  void groupBoxLooksAsInTheBaseStyle_data() {
    QTest::addColumn<QString>("title");
    QTest::addColumn<bool>("checkable");
    QTest::addColumn<QSize>("size");
    QTest::newRow("titled") << QStringLiteral("Мощность, Вт") << false << QSize(220, 90);
    QTest::newRow("titled, small") << QStringLiteral("R") << false << QSize(40, 30);
    QTest::newRow("checkable") << QStringLiteral("Ток") << true << QSize(150, 120);
    QTest::newRow("untitled") << QString() << false << QSize(120, 60);
  }

  void groupBoxLooksAsInTheBaseStyle() {
    QFETCH(QString, title);
    QFETCH(bool, checkable);
    QFETCH(QSize, size);
    const auto fusion = Fusion();
    QCOMPARE(GroupBoxIn(quick_.get(), title, checkable, size),
             GroupBoxIn(fusion.get(), title, checkable, size));
  }

  void overflowIconIsMadeWhenFirstDrawn() {
    QMenuBar bar;
    auto* overflow = bar.findChild<QToolButton*>(QStringLiteral("qt_menubar_ext_button"));
    QVERIFY(overflow);
    QCOMPARE(counting_->asked.value(QStyle::SP_ToolBarHorizontalExtensionButton), 0);
    const QImage drawn = Picture(overflow->icon());
    QCOMPARE(counting_->asked.value(QStyle::SP_ToolBarHorizontalExtensionButton), 1);
    QVERIFY(!drawn.isNull());
    QCOMPARE(drawn, Picture(Fusion()->standardIcon(QStyle::SP_ToolBarHorizontalExtensionButton)));
    QCOMPARE(Picture(overflow->icon()), drawn);  // made once
    QCOMPARE(counting_->asked.value(QStyle::SP_ToolBarHorizontalExtensionButton), 1);
  }

  void otherIconsComeFromTheStyleAtOnce() {
    const QIcon critical = QApplication::style()->standardIcon(QStyle::SP_MessageBoxCritical);
    QCOMPARE(counting_->asked.value(QStyle::SP_MessageBoxCritical), 1);
    QCOMPARE(Picture(critical), Picture(Fusion()->standardIcon(QStyle::SP_MessageBoxCritical)));
  }

 private:
  CountingStyle* counting_ = nullptr;
  std::unique_ptr<QStyle> quick_;
};

QTEST_MAIN(QuickStartStyleTest)
#include "quick_start_style_test.moc"
