// SPDX-FileCopyrightText: 2026 The Zentrolab developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A value field's text as the screen shows it, under the native Windows style
// and Fusion: typed, as dark as the label beside it, focused or not; a result
// in a disabled field readable on the field's face. Read from the window's
// pixels, where a font engine or a style could draw otherwise than the
// palette says.
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMap>
#include <QScreen>
#include <algorithm>

#include "app/field_colours.h"
#include "window_driver.h"

using zl::testing::WindowDriver;

namespace {

// The part of `w` that holds its text line, as the window shows it on the screen.
QImage Shown(QWidget* w, QRect part) {
  QWidget* window = w->window();
  const auto grab = [&] {
    const QRect at(w->mapTo(window, part.topLeft()), part.size());
    return window->screen()
        ->grabWindow(window->winId(), at.x(), at.y(), at.width(), at.height())
        .toImage()
        .convertToFormat(QImage::Format_RGB32);
  };
  return zl::testing::Steady(grab);
}

// The text line of a field, inside its frame; without the cursor where it has the focus.
QImage FieldText(QLineEdit* field) {
  const QRect line = field->inputMethodQuery(Qt::ImCursorRectangle).toRect();
  QImage text = Shown(field, QRect(3, line.top(), field->width() - 6, line.height()));
  if (field->hasFocus()) {
    const int x = line.center().x() - 3;
    const QColor background = text.pixelColor(0, 0);
    for (int y = 0; y < text.height(); ++y) {
      for (int dx = -2; dx <= 2; ++dx) {
        if (text.rect().contains(x + dx, y)) text.setPixelColor(x + dx, y, background);
      }
    }
  }
  return text;
}

int Darkest(const QImage& image) {
  int darkest = 255;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) darkest = std::min(darkest, qGray(image.pixel(x, y)));
  }
  return darkest;
}

// The most contrast any pixel has with the most common one, the background.
double StrongestContrast(const QImage& image) {
  QMap<QRgb, int> counts;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) ++counts[image.pixel(x, y)];
  }
  const QColor background(std::max_element(counts.cbegin(), counts.cend()).key());
  double strongest = 1;
  for (auto it = counts.cbegin(); it != counts.cend(); ++it)
    strongest = std::max(strongest, zl::ContrastRatio(QColor(it.key()), background));
  return strongest;
}

}  // namespace

class FieldTextTest : public QObject {
  Q_OBJECT

 private slots:
  void typedTextIsAsDarkAsItsLabel_data() { zl::testing::AddStyleRows({"windowsvista", "Fusion"}); }
  void typedTextIsAsDarkAsItsLabel() {
    SELECT_ROW_STYLE();
    WindowDriver d;
    d.type("Edit12", QStringLiteral("104.78"));
    auto* field = d.get<QLineEdit>("Edit12");
    auto* label = d.get<QLabel>("Label23");
    const int labelDarkest = Darkest(Shown(label, label->rect()));
    // At most a quarter of white's brightness, and no more than an eighth lighter than the label.
    const int darkEnough = std::min(255 / 4, labelDarkest + 255 / 8);
    for (const bool focused : {true, false}) {
      if (!focused) QTest::keyClick(field, Qt::Key_Tab);
      QCOMPARE(field->hasFocus(), focused);
      const int fieldDarkest = Darkest(FieldText(field));
      qInfo("%s, focused %d: darkest grey of the field's text %d, of its label %d",
            qPrintable(style), focused, fieldDarkest, labelDarkest);
      QVERIFY2(fieldDarkest <= darkEnough,
               qPrintable(QStringLiteral("focused %1: the field's darkest grey is %2, its "
                                         "label's %3")
                              .arg(focused)
                              .arg(fieldDarkest)
                              .arg(labelDarkest)));
    }
  }

  void disabledResultReadsOnItsFace_data() {
    zl::testing::AddStyleRows({"windowsvista", "Fusion"});
  }
  void disabledResultReadsOnItsFace() {
    SELECT_ROW_STYLE();
    WindowDriver d;
    d.type("Edit12", QStringLiteral("888"));
    d.click("CheckBox9");  // P = U * I disables R
    d.window().form().Write("Edit14", "888888");
    auto* r = d.get<QLineEdit>("Edit14");
    QVERIFY(!r->isEnabled());
    const double contrast = StrongestContrast(FieldText(r));
    qInfo("%s: a disabled field's result at %.1f:1 on its face", qPrintable(style), contrast);
    QVERIFY2(contrast >= zl::kLeastTextContrast, qPrintable(QString::number(contrast)));
  }
};

QTEST_MAIN(FieldTextTest)
#include "field_text_test.moc"
