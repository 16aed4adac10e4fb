// SPDX-FileCopyrightText: 2026 The Zentrolab developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The colours of a disabled value field, computed from palettes alone.
#include "app/field_colours.h"

#include <QTest>

using zl::ContrastRatio;
using zl::kLeastTextContrast;
using zl::ReadableOn;

namespace {

QPalette DarkPalette() {
  QPalette dark(QColor(0x35, 0x35, 0x35));  // button face; Qt derives the rest
  dark.setColor(QPalette::Active, QPalette::ButtonText, Qt::white);
  dark.setColor(QPalette::Disabled, QPalette::Text, QColor(0x50, 0x50, 0x50));
  return dark;
}

// A theme whose disabled fields keep a white base: the face must still be taken.
QPalette WhiteDisabledBasePalette() {
  QPalette palette(QColor(0xd4, 0xd0, 0xc8));
  palette.setColor(QPalette::Disabled, QPalette::Base, Qt::white);
  return palette;
}

}  // namespace

class FieldColoursTest : public QObject {
  Q_OBJECT

 private slots:
  void contrastFollowsRelativeLuminance() {
    QCOMPARE(ContrastRatio(Qt::black, Qt::white), 21.0);
    QCOMPARE(ContrastRatio(Qt::white, Qt::black), 21.0);
    QCOMPARE(ContrastRatio(QColor(0x12, 0x34, 0x56), QColor(0x12, 0x34, 0x56)), 1.0);
    // The usual reference: #767676 is the lightest grey that reads on white.
    QVERIFY(qAbs(ContrastRatio(QColor(0x76, 0x76, 0x76), Qt::white) - 4.54) < 0.01);
    QVERIFY(ContrastRatio(QColor(0x77, 0x77, 0x77), Qt::white) < kLeastTextContrast);
  }

  // Grey text that is too faint moves towards the fallback only as far as it
  // must: it stays grey, just readable.
  void faintTextMovesJustFarEnough_data() {
    QTest::addColumn<QColor>("background");
    QTest::addColumn<QColor>("preferred");
    QTest::addColumn<QColor>("fallback");
    QTest::newRow("light face") << QColor(0xef, 0xef, 0xef) << QColor(0xbf, 0xbf, 0xbf)
                                << QColor(Qt::black);
    QTest::newRow("dark face") << QColor(0x35, 0x35, 0x35) << QColor(0x50, 0x50, 0x50)
                               << QColor(Qt::white);
    QTest::newRow("coloured text")
        << QColor(0xf0, 0xf0, 0xf0) << QColor(0xa0, 0xb0, 0xff) << QColor(0x00, 0x00, 0x80);
  }
  void faintTextMovesJustFarEnough() {
    QFETCH(QColor, background);
    QFETCH(QColor, preferred);
    QFETCH(QColor, fallback);
    const QColor text = ReadableOn(background, preferred, fallback);
    const double contrast = ContrastRatio(text, background);
    QVERIFY2(contrast >= kLeastTextContrast, qPrintable(QString::number(contrast)));
    QVERIFY2(contrast < kLeastTextContrast + 0.1, qPrintable(QString::number(contrast)));
  }

  void readableTextStaysAndNothingBetterIsInvented() {
    const QColor face(0xef, 0xef, 0xef);
    QCOMPARE(ReadableOn(face, QColor(0x40, 0x40, 0x40), Qt::black), QColor(0x40, 0x40, 0x40));
    // When even the fallback does not read, it is still the best on offer.
    const QColor grey(0x80, 0x80, 0x80);
    QCOMPARE(ReadableOn(grey, QColor(0x90, 0x90, 0x90), QColor(0x70, 0x70, 0x70)),
             QColor(0x70, 0x70, 0x70));
  }

  void disabledFieldReadsOnTheButtonFace_data() {
    QTest::addColumn<QPalette>("palette");
    QTest::newRow("standard") << QPalette();
    QTest::newRow("dark") << DarkPalette();
    QTest::newRow("white disabled base") << WhiteDisabledBasePalette();
  }
  void disabledFieldReadsOnTheButtonFace() {
    QFETCH(QPalette, palette);
    const QPalette field = zl::ValueFieldPalette(palette);
    const QColor face = field.color(QPalette::Disabled, QPalette::Base);
    QCOMPARE(face, palette.color(QPalette::Active, QPalette::Button));
    QVERIFY(ContrastRatio(field.color(QPalette::Disabled, QPalette::Text), face) >=
            kLeastTextContrast);
    QCOMPARE(field.color(QPalette::Active, QPalette::Text),
             palette.color(QPalette::Active, QPalette::Text));
  }
};

QTEST_MAIN(FieldColoursTest)
#include "field_colours_test.moc"
