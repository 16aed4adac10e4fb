// The menu bar's overflow button gets its icon from the style only when the
// icon is first drawn, and then it is the style's own; other icons are untouched.
#include "app/deferred_icons.h"

#include <QApplication>
#include <QMenuBar>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QTest>
#include <QToolButton>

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

}  // namespace

class DeferredIconsTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    counting_ = new CountingStyle;
    QApplication::setStyle(zl::DeferringSeldomShownIcons(counting_));
    fusion_.reset(QStyleFactory::create(QStringLiteral("Fusion")));
  }

  void overflowIconIsMadeWhenFirstDrawn() {
    QMenuBar bar;
    auto* overflow = bar.findChild<QToolButton*>(QStringLiteral("qt_menubar_ext_button"));
    QVERIFY(overflow);
    QCOMPARE(counting_->asked.value(QStyle::SP_ToolBarHorizontalExtensionButton), 0);
    const QImage drawn = Picture(overflow->icon());
    QCOMPARE(counting_->asked.value(QStyle::SP_ToolBarHorizontalExtensionButton), 1);
    QVERIFY(!drawn.isNull());
    QCOMPARE(drawn, Picture(fusion_->standardIcon(QStyle::SP_ToolBarHorizontalExtensionButton)));
    QCOMPARE(Picture(overflow->icon()), drawn);  // made once
    QCOMPARE(counting_->asked.value(QStyle::SP_ToolBarHorizontalExtensionButton), 1);
  }

  void otherIconsComeFromTheStyleAtOnce() {
    const QIcon critical = QApplication::style()->standardIcon(QStyle::SP_MessageBoxCritical);
    QCOMPARE(counting_->asked.value(QStyle::SP_MessageBoxCritical), 1);
    QCOMPARE(Picture(critical), Picture(fusion_->standardIcon(QStyle::SP_MessageBoxCritical)));
  }

 private:
  CountingStyle* counting_ = nullptr;
  std::unique_ptr<QStyle> fusion_;
};

QTEST_MAIN(DeferredIconsTest)
#include "deferred_icons_test.moc"
