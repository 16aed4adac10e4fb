// SPDX-FileCopyrightText: 2026 The Zentrolab developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Every page's controls under each widget style a desktop may give the
// program, at the scale factor this run was started with (QT_SCALE_FACTOR,
// one run per factor): nothing overlaps, nothing sticks out of its parent or
// into a group box's title, no caption is cut, no field or selector is lower
// than the style wants, and every label stands on the text line of its field.
// The hours field, a multi-line control, draws as a one-line field.
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QStyleOptionButton>
#include <QStyleOptionGroupBox>
#include <QTextCursor>
#include <cmath>
#include <optional>
#include <utility>

#include "window_driver.h"

using zl::testing::WindowDriver;

namespace {

QString Describe(const QWidget* w) {
  QString name = w->objectName();
  if (name.isEmpty()) {
    if (auto* label = qobject_cast<const QLabel*>(w)) name = label->text();
  }
  return QStringLiteral("%1 %2 (%3,%4 %5x%6)")
      .arg(QString::fromLatin1(w->metaObject()->className()), name)
      .arg(w->x())
      .arg(w->y())
      .arg(w->width())
      .arg(w->height());
}

QRect GroupTitle(const QGroupBox* box) {
  QStyleOptionGroupBox option;
  option.initFrom(box);
  option.text = box->title();
  option.textAlignment = box->alignment();
  option.lineWidth = 1;
  option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
  return box->style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, box);
}

// Where the text of a field or selector runs, in its parent's coordinates.
std::optional<QRect> TextLine(QWidget* control) {
  if (auto* combo = qobject_cast<QComboBox*>(control)) {
    QLineEdit* edit = combo->lineEdit();
    const QRect cursor = edit->inputMethodQuery(Qt::ImCursorRectangle).toRect();
    return cursor.translated(edit->mapTo(control->parentWidget(), QPoint()));
  }
  if (auto* edit = qobject_cast<QLineEdit*>(control))
    return edit->inputMethodQuery(Qt::ImCursorRectangle).toRect().translated(edit->pos());
  if (auto* memo = qobject_cast<QPlainTextEdit*>(control)) {
    return memo->cursorRect().translated(
        memo->viewport()->mapTo(control->parentWidget(), QPoint()));
  }
  return std::nullopt;
}

// Two buttons of a column share their border line.
bool SharedBorder(const QWidget* a, const QWidget* b) {
  const QRect both = a->geometry() & b->geometry();
  return qobject_cast<const QPushButton*>(a) && qobject_cast<const QPushButton*>(b) &&
         a->x() == b->x() && a->width() == b->width() && both.height() <= 3;
}

class Walk {
 public:
  QStringList faults;

  // The controls of a page or group box, and those of its group boxes.
  void container(QWidget* parent) {
    QList<QWidget*> controls;
    for (QWidget* w : parent->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
      if (w->isVisibleTo(parent)) controls << w;
    }
    const auto* box = qobject_cast<QGroupBox*>(parent);
    const QRect title = box ? GroupTitle(box) : QRect();
    for (int i = 0; i < controls.size(); ++i) {
      QWidget* w = controls[i];
      if (!parent->rect().contains(w->geometry())) fault(w, "sticks out of " + Describe(parent));
      if (box && w->geometry().intersects(title)) fault(w, "covers the title of " + Describe(box));
      for (int j = i + 1; j < controls.size(); ++j) {
        if (w->geometry().intersects(controls[j]->geometry()) && !SharedBorder(w, controls[j]))
          fault(w, "overlaps " + Describe(controls[j]));
      }
      control(w, controls);
      if (qobject_cast<QGroupBox*>(w)) container(w);
    }
  }

 private:
  void fault(const QWidget* w, const QString& what) { faults << Describe(w) + ": " + what; }

  // `least` with a width of 0 asks only for the height.
  void atLeast(const QWidget* w, QSize least, const char* what) {
    if (w->width() < least.width() || w->height() < least.height())
      fault(w, QStringLiteral("smaller than its %1, %2x%3")
                   .arg(QLatin1String(what))
                   .arg(least.width())
                   .arg(least.height()));
  }

  void control(QWidget* w, const QList<QWidget*>& siblings) {
    if (auto* label = qobject_cast<QLabel*>(w)) {
      atLeast(w, label->sizeHint(), "caption");
      onTextLine(label, siblings);
    } else if (qobject_cast<QCheckBox*>(w) || qobject_cast<QRadioButton*>(w)) {
      atLeast(w, w->sizeHint(), "caption");
    } else if (auto* button = qobject_cast<QPushButton*>(w)) {
      QStyleOptionButton option;
      option.initFrom(button);
      option.text = button->text();
      if (button->autoDefault()) option.features |= QStyleOptionButton::AutoDefaultButton;
      const QRect room = w->style()->subElementRect(QStyle::SE_PushButtonContents, &option, w);
      const QSize caption(w->fontMetrics().horizontalAdvance(button->text()),
                          w->fontMetrics().height());
      if (room.width() < caption.width() || room.height() < caption.height())
        fault(w, QStringLiteral("leaves its caption %1x%2").arg(room.width()).arg(room.height()));
      atLeast(w, QSize(0, w->sizeHint().height()), "style's height");
    } else if (qobject_cast<QGroupBox*>(w)) {
      atLeast(w, QSize(w->minimumSizeHint().width(), 0), "title");
    } else if (qobject_cast<QComboBox*>(w)) {
      atLeast(w, w->minimumSizeHint(), "style's minimum");
    } else if (qobject_cast<QLineEdit*>(w)) {
      atLeast(w, QSize(0, w->minimumSizeHint().height()), "style's minimum");
    } else if (qobject_cast<QPlainTextEdit*>(w)) {
      // The hours field stands for a one-line field.
      QLineEdit field;
      field.setFont(w->font());
      atLeast(w, QSize(0, field.minimumSizeHint().height()), "one-line field's minimum");
    }
  }

  // A caption or unit label sits on the text line of the field beside it:
  // the nearest on its line.
  void onTextLine(QLabel* label, const QList<QWidget*>& siblings) {
    const int middle = label->geometry().center().y();
    QWidget* field = nullptr;
    int distance = 0;
    for (QWidget* w : siblings) {
      if (!TextLine(w) || middle < w->y() || middle > w->geometry().bottom()) continue;
      const int apart = std::min(std::abs(w->x() - label->geometry().right()),
                                 std::abs(label->x() - w->geometry().right()));
      if (!field || apart < distance) {
        field = w;
        distance = apart;
      }
    }
    if (!field) return fault(label, "stands beside no field");
    // A line of text centres in its box; half a pixel of rounding either way.
    const double line = TextLine(field)->toRectF().center().y();
    const double caption = label->geometry().toRectF().center().y();
    if (std::abs(line - caption) > 1)
      fault(label, QStringLiteral("is centred at %1, the text of %2 at %3")
                       .arg(caption)
                       .arg(field->objectName())
                       .arg(line));
  }
};

// Whether two pixels look different: painted the same way by two kinds of
// control, a blended pixel may come out a level or two apart.
bool Unlike(QRgb a, QRgb b) {
  constexpr int kLevels = 4;
  return std::abs(qRed(a) - qRed(b)) > kLevels || std::abs(qGreen(a) - qGreen(b)) > kLevels ||
         std::abs(qBlue(a) - qBlue(b)) > kLevels;
}

// Where `drawn` differs from `panel` within `area`: the box of its text and cursor.
QRect Ink(const QImage& drawn, const QImage& panel, QRect area) {
  QRect ink;
  for (int y = area.top(); y <= area.bottom(); ++y) {
    for (int x = area.left(); x <= area.right(); ++x) {
      if (Unlike(drawn.pixel(x, y), panel.pixel(x, y))) ink |= QRect(x, y, 1, 1);
    }
  }
  return ink;
}

// How many pixels outside `ink` differ between the two pictures.
int DifferencesOutside(const QImage& drawn, const QImage& panel, QRect ink) {
  int differences = 0;
  for (int y = 0; y < drawn.height(); ++y) {
    for (int x = 0; x < drawn.width(); ++x)
      differences += !ink.contains(x, y) && Unlike(drawn.pixel(x, y), panel.pixel(x, y));
  }
  return differences;
}

QString Box(QRect r) {
  return QStringLiteral("%1,%2-%3,%4").arg(r.left()).arg(r.top()).arg(r.right()).arg(r.bottom());
}

// The widget as it shows on its parent, once any animation of its state (a
// style fading its focus frame in) has ended.
QImage Settled(QWidget* w) {
  return zl::testing::Steady([w] { return w->parentWidget()->grab(w->geometry()).toImage(); });
}

void AddLayoutStyles() {
  zl::testing::AddStyleRows({"Fusion", "Windows", "Adwaita", "Adwaita-Dark"});
}

}  // namespace

class LayoutTest : public QObject {
  Q_OBJECT

 private slots:
  void everyPageHoldsItsControls_data() { AddLayoutStyles(); }
  void everyPageHoldsItsControls() {
    SELECT_ROW_STYLE();
    WindowDriver d;
    QCOMPARE(d.window().minimumSize(), d.window().maximumSize());
    auto* pages = d.get<QTabWidget>("PageControl1");
    Walk walk;
    walk.container(d.get("Panel1"));  // nothing shows through the pages
    for (int i = 0; i < pages->count(); ++i) {
      pages->setCurrentIndex(i);
      QWidget* sheet = pages->widget(i);
      // Painting lays out the fields' text lines.
      sheet->grab();
      walk.container(sheet);
    }
    QVERIFY2(walk.faults.isEmpty(), qPrintable(walk.faults.join(QLatin1Char('\n'))));
  }

  // Drawn beside a one-line field of its size, palette and text, with and
  // without the focus, the hours field looks the same: the field's background
  // up to the frame, all four frame lines, the focus frame, the text where a
  // field puts it.
  void hoursFieldDrawsAsAValueField_data() { AddLayoutStyles(); }
  void hoursFieldDrawsAsAValueField() {
    SELECT_ROW_STYLE();
    WindowDriver d;
    auto* hours = d.get<QPlainTextEdit>("Memo1");
    d.showPageOf(hours);
    QLineEdit field(hours->toPlainText(), hours->parentWidget());
    field.setPalette(d.get("Edit36")->palette());
    field.setAlignment(Qt::AlignRight);
    field.setGeometry(hours->geometry());
    // Both cursors at the end of the text, and drawn steadily.
    QTextCursor end = hours->textCursor();
    end.movePosition(QTextCursor::End);
    hours->setTextCursor(end);
    const int flashTime = QApplication::cursorFlashTime();
    // Inside the frame, in device pixels.
    QStyleOptionFrame option;
    option.initFrom(&field);
    option.lineWidth = field.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, &field);
    const QRect contents =
        field.style()->subElementRect(QStyle::SE_LineEditContents, &option, &field);
    const double dpr = field.devicePixelRatioF();
    const auto up = [dpr](int x) { return static_cast<int>(std::ceil(x * dpr)); };
    const auto down = [dpr](int x) { return static_cast<int>(std::floor(x * dpr)); };
    const QRect inside(QPoint(up(contents.left()), up(contents.top())),
                       QPoint(down(contents.right() + 1) - 1, down(contents.bottom() + 1) - 1));
    QApplication::setCursorFlashTime(0);

    for (const bool focused : {false, true}) {
      const char* state = focused ? "focused" : "not focused";
      // Each drawn alone on the page where the hours field stands.
      hours->hide();
      field.show();
      if (focused) field.setFocus();
      field.clear();
      const QImage panel = Settled(&field);
      field.setText(hours->toPlainText());
      const QImage expected = Settled(&field);
      field.hide();
      hours->show();
      if (focused) hours->setFocus();
      QCOMPARE(hours->hasFocus(), focused);
      const QImage drawn = Settled(hours);
      QCOMPARE(drawn.size(), panel.size());

      // The text stands where the field's does, to a pixel, given that one
      // lays its text out on whole pixels and the other need not. The two
      // kinds of control draw their cursors a little apart.
      const QRect text = Ink(drawn, panel, inside);
      const QRect expectedText = Ink(expected, panel, inside);
      const QString where = QStringLiteral("%1: text at %2, in a field at %3")
                                .arg(QLatin1String(state), Box(text), Box(expectedText));
      QVERIFY2(!text.isEmpty(), qPrintable(where));
      if (!focused) {
        const int pixel = static_cast<int>(std::ceil(drawn.devicePixelRatio()));
        for (const auto& [edge, expectedEdge] : {std::pair{text.left(), expectedText.left()},
                                                 {text.right(), expectedText.right()},
                                                 {text.top(), expectedText.top()},
                                                 {text.bottom(), expectedText.bottom()}})
          QVERIFY2(std::abs(edge - expectedEdge) <= pixel, qPrintable(where));
      }
      // Everything else is the field's panel and frame. A style's rounded
      // corners may blend a few pixels otherwise; a band or a frame line is
      // a whole row or column.
      const int differences = DifferencesOutside(drawn, panel, text);
      QVERIFY2(differences <= 12, qPrintable(QStringLiteral("%1 pixels differ").arg(differences)));
    }
    QApplication::setCursorFlashTime(flashTime);
  }
};

QTEST_MAIN(LayoutTest)
#include "layout_test.moc"
