// SPDX-FileCopyrightText: 2026 The Zentrolab developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Every page's controls under each widget style a desktop may give the
// program, at the scale factor this run was started with (QT_SCALE_FACTOR,
// one run per factor): nothing overlaps, nothing sticks out of its parent or
// into a group box's title, no caption is cut, no field or selector is lower
// than the style wants, and every label stands on the text line of its field.
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QStyleFactory>
#include <QStyleOptionButton>
#include <QStyleOptionGroupBox>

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
  void Container(QWidget* parent) {
    QList<QWidget*> controls;
    for (QWidget* w : parent->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
      if (w->isVisibleTo(parent)) controls << w;
    }
    const auto* box = qobject_cast<QGroupBox*>(parent);
    const QRect title = box ? GroupTitle(box) : QRect();
    for (int i = 0; i < controls.size(); ++i) {
      QWidget* w = controls[i];
      if (!parent->rect().contains(w->geometry())) Fault(w, "sticks out of " + Describe(parent));
      if (box && w->geometry().intersects(title)) Fault(w, "covers the title of " + Describe(box));
      for (int j = i + 1; j < controls.size(); ++j) {
        if (w->geometry().intersects(controls[j]->geometry()) && !SharedBorder(w, controls[j]))
          Fault(w, "overlaps " + Describe(controls[j]));
      }
      Control(w, controls);
      if (qobject_cast<QGroupBox*>(w)) Container(w);
    }
  }

 private:
  void Fault(const QWidget* w, const QString& what) { faults << Describe(w) + ": " + what; }

  // `least` with a width of 0 asks only for the height.
  void AtLeast(const QWidget* w, QSize least, const char* what) {
    if (w->width() < least.width() || w->height() < least.height())
      Fault(w, QStringLiteral("smaller than its %1, %2x%3")
                   .arg(QLatin1String(what))
                   .arg(least.width())
                   .arg(least.height()));
  }

  void Control(QWidget* w, const QList<QWidget*>& siblings) {
    if (auto* label = qobject_cast<QLabel*>(w)) {
      AtLeast(w, label->sizeHint(), "caption");
      OnTextLine(label, siblings);
    } else if (qobject_cast<QCheckBox*>(w) || qobject_cast<QRadioButton*>(w)) {
      AtLeast(w, w->sizeHint(), "caption");
    } else if (auto* button = qobject_cast<QPushButton*>(w)) {
      QStyleOptionButton option;
      option.initFrom(button);
      option.text = button->text();
      if (button->autoDefault()) option.features |= QStyleOptionButton::AutoDefaultButton;
      const QRect room = w->style()->subElementRect(QStyle::SE_PushButtonContents, &option, w);
      const QSize caption(w->fontMetrics().horizontalAdvance(button->text()),
                          w->fontMetrics().height());
      if (room.width() < caption.width() || room.height() < caption.height())
        Fault(w, QStringLiteral("leaves its caption %1x%2").arg(room.width()).arg(room.height()));
      AtLeast(w, QSize(0, w->sizeHint().height()), "style's height");
    } else if (qobject_cast<QGroupBox*>(w)) {
      AtLeast(w, QSize(w->minimumSizeHint().width(), 0), "title");
    } else if (qobject_cast<QComboBox*>(w)) {
      AtLeast(w, w->minimumSizeHint(), "style's minimum");
    } else if (qobject_cast<QLineEdit*>(w)) {
      AtLeast(w, QSize(0, w->minimumSizeHint().height()), "style's minimum");
    } else if (qobject_cast<QPlainTextEdit*>(w)) {
      // The hours field stands for a one-line field.
      QLineEdit field;
      field.setFont(w->font());
      AtLeast(w, QSize(0, field.minimumSizeHint().height()), "one-line field's minimum");
    }
  }

  // A caption or unit label sits on the text line of the field beside it:
  // the nearest on its line.
  void OnTextLine(QLabel* label, const QList<QWidget*>& siblings) {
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
    if (!field) return Fault(label, "stands beside no field");
    // A line of text centres in its box; half a pixel of rounding either way.
    const double line = TextLine(field)->toRectF().center().y();
    const double caption = label->geometry().toRectF().center().y();
    if (std::abs(line - caption) > 1)
      Fault(label, QStringLiteral("is centred at %1, the text of %2 at %3")
                       .arg(caption)
                       .arg(field->objectName())
                       .arg(line));
  }
};

}  // namespace

class LayoutTest : public QObject {
  Q_OBJECT

 private slots:
  void everyPageHoldsItsControls_data() {
    QTest::addColumn<QString>("style");
    for (const char* style : {"Fusion", "Windows", "Adwaita", "Adwaita-Dark"})
      QTest::newRow(style) << QString::fromLatin1(style);
  }

  void everyPageHoldsItsControls() {
    QFETCH(QString, style);
    if (!QStyleFactory::keys().contains(style, Qt::CaseInsensitive))
      QSKIP(qPrintable(style + QStringLiteral(" is not installed here (package adwaita-qt6)")));
    QApplication::setStyle(style);
    WindowDriver d;
    QCOMPARE(d.window().minimumSize(), d.window().maximumSize());
    auto* pages = d.get<QTabWidget>("PageControl1");
    Walk walk;
    for (int i = 0; i < pages->count(); ++i) {
      pages->setCurrentIndex(i);
      QWidget* sheet = pages->widget(i);
      // Painting lays out the fields' text lines.
      sheet->grab();
      walk.Container(sheet);
    }
    QVERIFY2(walk.faults.isEmpty(), qPrintable(walk.faults.join(QLatin1Char('\n'))));
  }
};

QTEST_MAIN(LayoutTest)
#include "layout_test.moc"
