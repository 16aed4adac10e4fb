// SPDX-FileCopyrightText: 2026 The Zentrolab developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <QAction>
#include <QClipboard>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QScreen>
#include <QTimer>
#include <QWindow>

#include "app/about_box.h"
#include "app/field_colours.h"
#include "app/value_field.h"
#include "calc/form.h"
#include "window_driver.h"

using zl::testing::WindowDriver;

namespace {

// Why `icon` does not show the program's picture over its area, or nothing:
// its opaque pixels cover three quarters of it and reach within a sixteenth
// of every edge, and its middle (the resistor) differs from its corner (the tile).
QString IconFault(const QImage& icon) {
  const QImage image = icon.convertToFormat(QImage::Format_ARGB32);
  const int side = image.width();
  if (side == 0 || image.height() != side) return QStringLiteral("not square");
  int opaque = 0;
  QRect reach;
  for (int y = 0; y < side; ++y) {
    for (int x = 0; x < side; ++x) {
      if (qAlpha(image.pixel(x, y)) != 255) continue;
      ++opaque;
      reach |= QRect(x, y, 1, 1);
    }
  }
  const int edge = side / 16;
  if (4 * opaque < 3 * side * side) return QStringLiteral("%1 opaque pixels").arg(opaque);
  if (reach.left() > edge || reach.top() > edge || reach.right() < side - 1 - edge ||
      reach.bottom() < side - 1 - edge)
    return QStringLiteral("drawn within %1,%2 %3x%4")
        .arg(reach.x())
        .arg(reach.y())
        .arg(reach.width())
        .arg(reach.height());
  if (image.pixel(side / 2, side / 2) == image.pixel(reach.topLeft()))
    return QStringLiteral("one colour");
  return {};
}

}  // namespace

class MainWindowTest : public QObject {
  Q_OBJECT

 private slots:
  void startsOnTheOhmPageWithEveryFieldAtZero() {
    WindowDriver d;
    QCOMPARE(d.window().windowTitle(), QString::fromUtf8("Zentrolab v.1.2"));
    auto* pages = d.get<QTabWidget>("PageControl1");
    QCOMPARE(pages->currentWidget()->objectName(), QStringLiteral("TabSheet2"));
    const char* order[] = {"TabSheet2", "TabSheet1", "TabSheet3",
                           "TabSheet4", "TabSheet6", "TabSheet5"};
    for (int i = 0; i < 6; ++i) QCOMPARE(pages->widget(i)->objectName(), QString(order[i]));
    QCOMPARE(pages->tabText(0), QString::fromUtf8("Основные радиотехнические расчеты"));

    const auto fields = d.window().findChildren<zl::ValueField*>();
    QCOMPARE(fields.size(), 4 + 3 * 11 + 10 + 10);  // the hours field Memo1 is not one
    for (const zl::ValueField* field : fields) {
      QCOMPARE(field->text(), QStringLiteral("0."));
      QCOMPARE(field->toolTip(),
               QString::fromUtf8("Для быстрого ввода значений используйте клавишу Tab"));
    }
    QVERIFY(!d.get("Edit15")->isEnabled());
    QVERIFY(d.get("Edit12")->isEnabled());
    QVERIFY(d.get<QCheckBox>("CheckBox7")->isChecked());
    QVERIFY(d.get<QCheckBox>("CheckBox5")->isChecked());
    QVERIFY(!d.get<QCheckBox>("CheckBox13")->isChecked());
    QCOMPARE(d.get<QComboBox>("ComboBox1or")->currentText(), QStringLiteral("3"));
    QVERIFY(d.errors().isEmpty());
  }

  void disabledFieldIsGrey() {
    WindowDriver d;
    QWidget* disabled = d.get("Edit15");
    QWidget* enabled = d.get("Edit12");
    const QColor grey = disabled->palette().color(QPalette::Disabled, QPalette::Base);
    QCOMPARE(grey, disabled->palette().color(QPalette::Active, QPalette::Button));
    QVERIFY(grey != enabled->palette().color(QPalette::Active, QPalette::Base));
  }

  // The grey of a disabled field's text, as drawn, reads on its button face,
  // in the standard palette and in a dark one.
  void disabledFieldTextIsReadable_data() {
    QTest::addColumn<QPalette>("palette");
    QTest::newRow("standard") << QApplication::palette();
    QPalette dark(QColor(0x35, 0x35, 0x35));
    dark.setColor(QPalette::Active, QPalette::ButtonText, Qt::white);
    dark.setColor(QPalette::Disabled, QPalette::Text, QColor(0x50, 0x50, 0x50));
    QTest::newRow("dark") << dark;
  }
  void disabledFieldTextIsReadable() {
    QFETCH(QPalette, palette);
    const QPalette standard = QApplication::palette();
    QApplication::setPalette(palette);
    WindowDriver d;
    QApplication::setPalette(standard);
    d.type("Edit12", QStringLiteral("888"));
    d.click("CheckBox9");  // P = U * I disables R with its text
    d.window().form().Write("Edit14", "888888");
    auto* r = d.get<QLineEdit>("Edit14");
    QVERIFY(!r->isEnabled());

    const QColor face = r->palette().color(QPalette::Disabled, QPalette::Base);
    QCOMPARE(face, palette.color(QPalette::Active, QPalette::Button));
    // The darkest (or, dark, the lightest) pixel of the text, inside the frame.
    const QImage drawn = r->grab().toImage();
    const QRect text = drawn.rect().adjusted(3, 3, -3, -3);
    double strongest = 1;
    for (int y = text.top(); y <= text.bottom(); ++y) {
      for (int x = text.left(); x <= text.right(); ++x)
        strongest = std::max(strongest, zl::ContrastRatio(drawn.pixelColor(x, y), face));
    }
    QVERIFY2(strongest >= zl::kLeastTextContrast, qPrintable(QString::number(strongest)));
  }

  void captionsAndHintsStandAsWritten() {
    WindowDriver d;
    QCOMPARE(d.get<QGroupBox>("GroupBox8")->title(), QString::fromUtf8("Знаков после точки:"));
    QCOMPARE(d.get<QLabel>("Label98")->text(), QString::fromUtf8("U, R, I, P:"));
    QCOMPARE(d.get<QCheckBox>("CheckBox20")->toolTip(),
             QString::fromUtf8("Включить максимальную точность вывода результата после "
                               "запятой (влияет на все расчеты в калькуляторе"));
    // Latin C in the capacitor labels and buttons, Cyrillic С in its first-element box.
    QCOMPARE(d.get<QLabel>("Label52")->text(), QString::fromUtf8("C\u043e\u0431\u0449"));
    QCOMPARE(d.get<QPushButton>("Button12")->text(), QString::fromUtf8("Очистить поля C1- C10"));
    QCOMPARE(d.get<QCheckBox>("CheckBox15")->text(),
             QString::fromUtf8("Вычислить \u04211 на основе \u04212-\u0421общ"));
    QCOMPARE(d.get<QLabel>("Label120")->text(), QString::fromUtf8("Гн"));
    QCOMPARE(d.get<QPushButton>("Button6")->toolTip(), QString());
  }

  void windowHasAFixedSizeAndNoMaximiseButton() {
    WindowDriver d;
    QCOMPARE(d.window().minimumSize(), d.window().maximumSize());
    QVERIFY(!(d.window().windowFlags() & Qt::WindowMaximizeButtonHint));
    QVERIFY(d.window().windowFlags() & Qt::WindowMinimizeButtonHint);

    // Decorations that offer maximising anyway (Qt's own under Wayland) ask
    // the native window for it: the window stays as it was.
    const QSize size = d.window().size();
    d.window().windowHandle()->setWindowStates(Qt::WindowMaximized);
    QTRY_COMPARE(d.window().windowHandle()->windowStates(), Qt::WindowNoState);
    QVERIFY(!d.window().isMaximized());
    QCOMPARE(d.window().size(), size);
  }

  // At the sizes a desktop shows it: the title bar, the task bar, the switcher.
  void windowIconShowsThePicture() {
    WindowDriver d;
    for (const int side : {16, 32, 48, 64}) {
      const QImage icon = d.window().windowIcon().pixmap(side, side).toImage();
      QCOMPARE(icon.size(), QSize(side, side));
      QCOMPARE(IconFault(icon), QString());
    }
  }

  void tabOrderFollowsThePage() {
    WindowDriver d;
    auto* u = d.get<QLineEdit>("Edit12");
    u->setFocus(Qt::TabFocusReason);
    const char* expected[] = {"Edit13", "Edit14", "CheckBox6"};  // P is disabled
    for (const char* name : expected) {
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
      QCOMPARE(QApplication::focusWidget()->objectName(), QString(name));
    }
    // A field reached with Tab has its whole text selected, so typing replaces it.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
    auto* r = d.get<QLineEdit>("Edit14");
    QCOMPARE(r->selectedText(), QStringLiteral("0."));

    d.checkTabOrder({"Edit12", "Edit13", "Edit14", "CheckBox6", "CheckBox7", "CheckBox8",
                     "CheckBox9", "CheckBox18", "CheckBox19", "CheckBox11", "CheckBox12",
                     "CheckBox20", "CheckBox10", "Button6", "Button7", "Button8", "Button9",
                     "Button10", "ComboBox1or"});
  }

  // Every value field and the longest text the user may type into it, typed
  // past by a few characters: the first characters up to the limit stay.
  void everyFieldTakesItsTypingLimit() {
    QList<std::pair<QString, int>> limits = {{QStringLiteral("Memo1"), 22}};
    auto edits = [&limits](int first, int last, int limit) {
      for (int n = first; n <= last; ++n) limits.append({QStringLiteral("Edit%1").arg(n), limit});
    };
    edits(12, 15, 27);  // U, I, R, P
    edits(1, 10, 22);   // resistors
    edits(11, 11, 27);
    edits(16, 25, 22);  // capacitors
    edits(26, 26, 27);
    edits(47, 56, 22);  // inductors
    edits(57, 57, 27);
    edits(29, 29, 26);  // coil
    edits(38, 46, 26);
    edits(27, 28, 22);  // battery
    edits(36, 36, 2);
    edits(37, 37, 4);
    edits(30, 30, 29);  // transistor
    edits(31, 31, 19);
    edits(32, 32, 29);
    edits(33, 35, 26);  // capacitive reactance

    WindowDriver d;
    QStringList listed;
    for (const auto& [name, limit] : limits) listed << name;
    QStringList fields = {QStringLiteral("Memo1")};
    for (const auto* field : d.window().findChildren<zl::ValueField*>())
      fields << field->objectName();
    listed.sort();
    fields.sort();
    QCOMPARE(listed, fields);

    const QString digits = QStringLiteral("1234567890").repeated(4);
    for (const auto& [name, limit] : limits) {
      // P, disabled at start, takes typing in mode U = P / I, which keeps it while I is 0.
      if (!d.get(name)->isEnabled()) d.click("CheckBox11");
      d.type(name, digits.left(limit + 3));
      QCOMPARE(d.text(name), digits.left(limit));
      // Back to zero, so that no field is ever one of two inputs and computed over.
      d.window().form().Write(name.toStdString(), "0.");
    }
  }

  // Typed or pasted inside a text, characters go in at the cursor and the text
  // after it stays; of a paste too long for the limit only what fits goes in.
  void typingInsideATextKeepsItsTail() {
    WindowDriver d;
    auto* u = d.get<QLineEdit>("Edit12");
    QTest::mouseClick(u, Qt::LeftButton);
    QTest::keyClick(u, Qt::Key_Home);
    QTest::keyClicks(u, QStringLiteral("5"));
    QCOMPARE(u->text(), QStringLiteral("50."));

    d.type("Edit1", QString(20, QLatin1Char('1')));  // two short of the limit of 22
    auto* r1 = d.get<QLineEdit>("Edit1");
    r1->setCursorPosition(5);
    QApplication::clipboard()->setText(QStringLiteral("98765"));
    QTest::keyClick(r1, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(r1->text(),
             QString(5, QLatin1Char('1')) + QStringLiteral("98") + QString(15, QLatin1Char('1')));
    QCOMPARE(r1->cursorPosition(), 7);
  }

  void typingLimitAppliesToTypingOnly() {
    WindowDriver d;
    // A longer text written by the program stays whole and can still be shortened.
    const std::string written(25, '1');
    d.window().form().Write("Edit2", written);
    auto* field = d.get<QLineEdit>("Edit2");
    QCOMPARE(field->text().size(), 25);
    field->setFocus();
    field->end(false);
    QTest::keyClicks(field, QStringLiteral("9"));
    QCOMPARE(field->text().size(), 25);
    QTest::keyClick(field, Qt::Key_Backspace);
    QCOMPARE(field->text().size(), 24);
  }

  // The flag changes on the window that is there: the same native window, in
  // the same place, with the same page, texts and focus.
  void stayOnTopTogglesAndKeepsThePage() {
    WindowDriver d;
    auto* command = d.window().findChild<QAction*>(QStringLiteral("N4"));
    QVERIFY(command);
    d.type("Edit12", QStringLiteral("12"));
    d.get<QTabWidget>("PageControl1")->setCurrentIndex(2);
    d.get("Edit16")->setFocus();
    const WId native = d.window().winId();
    const QRect place = d.window().geometry();
    const char* captions[] = {"Позади активного окна", "Поверх всех окон"};
    for (const bool onTop : {true, false}) {
      command->trigger();
      QCOMPARE(bool(d.window().windowFlags() & Qt::WindowStaysOnTopHint), onTop);
      QCOMPARE(bool(d.window().windowHandle()->flags() & Qt::WindowStaysOnTopHint), onTop);
      QCOMPARE(command->text(), QString::fromUtf8(captions[onTop ? 0 : 1]));
      QVERIFY(d.window().isVisible());
      QCOMPARE(d.window().winId(), native);
      QCOMPARE(d.window().geometry(), place);
      QCOMPARE(d.get<QTabWidget>("PageControl1")->currentIndex(), 2);
      QVERIFY(d.get("Edit16")->hasFocus());
      QCOMPARE(d.text("Edit12"), QStringLiteral("12"));
    }
  }

  void aboutBoxOpensModallyAndClosesWithOk() {
    WindowDriver d;
    zl::TAboutBox* about = d.window().aboutBox();
    QVERIFY(!about->isVisible());
    for (int round = 0; round < 2; ++round) {
      bool sawIt = false;
      QTimer::singleShot(0, about, [&] {
        sawIt = about->isVisible() && about->isModal();
        QCOMPARE(about->findChild<QLabel*>("ProductName")->text(),
                 QString::fromUtf8("Программа: Zentrolab"));
        QCOMPARE(about->findChild<QLabel*>("Version")->text(), QString::fromUtf8("Версия: 1.2"));
        QTest::keyClick(about, Qt::Key_Return);  // OK is the default button
      });
      d.window().findChild<QAction*>(QStringLiteral("N2"))->trigger();
      QVERIFY(sawIt);
      QVERIFY(!about->isVisible());
      QCOMPARE(IconFault(about->findChild<QLabel*>("ProgramIcon")->pixmap().toImage()), QString());
      QCOMPARE(IconFault(about->windowIcon().pixmap(32, 32).toImage()), QString());
    }
  }

  // In the middle of the screen, wherever the main window stands, on the
  // first opening and again on the next.
  void aboutBoxOpensInTheMiddleOfTheScreen() {
    WindowDriver d;
    d.window().move(0, 0);
    const QPoint middle = d.window().screen()->availableGeometry().center();
    QVERIFY(d.window().geometry().center() != middle);
    zl::TAboutBox* about = d.window().aboutBox();
    for (int opening = 1; opening <= 2; ++opening) {
      QPoint centre;
      QTimer::singleShot(0, about, [&] {
        centre = about->frameGeometry().center();
        about->move(0, 0);  // moved away by the user; it opens in the middle again
        about->OKButtonClick();
      });
      d.window().findChild<QAction*>(QStringLiteral("N2"))->trigger();
      QCOMPARE(centre, middle);
    }
    QVERIFY(about->findChild<QPushButton*>(QStringLiteral("OKButton"))->isDefault());
  }

  // The panel's frame: a lowered bevel outside (dark above and left, light
  // below and right) and a raised one inside it (the other way round).
  void aboutBoxPanelHasALoweredAndARaisedBevel() {
    WindowDriver d;
    zl::TAboutBox* about = d.window().aboutBox();
    about->show();
    const QImage panel = about->findChild<QWidget*>(QStringLiteral("Panel1"))->grab().toImage();
    about->hide();
    const int right = panel.width() - 1;
    const int bottom = panel.height() - 1;
    const int x = panel.width() / 2;
    const int y = panel.height() / 2;
    auto light = [&panel](int px, int py) { return panel.pixelColor(px, py).lightness(); };
    QVERIFY(light(x, 0) < light(x, bottom));
    QVERIFY(light(0, y) < light(right, y));
    QVERIFY(light(x, 1) > light(x, bottom - 1));
    QVERIFY(light(1, y) > light(right - 1, y));
  }

  void exitClosesTheWindow() {
    WindowDriver d;
    d.window().findChild<QAction*>(QStringLiteral("N5"))->trigger();
    QVERIFY(!d.window().isVisible());
  }
};

QTEST_MAIN(MainWindowTest)
#include "main_window_test.moc"
