// SPDX-FileCopyrightText: 2026 The Zentrolab developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/caption_metrics.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionGroupBox>

#include "app/precision_selector.h"

namespace zl {
namespace {

// What the style adds around a caption of a check box or radio button.
double DecorationOf(const QAbstractButton& probe, QStyle::ContentsType type) {
  QStyleOptionButton option;
  option.initFrom(&probe);
  option.text = QStringLiteral("x");
  const QSize caption(100, probe.fontMetrics().height());
  return probe.style()->sizeFromContents(type, &option, caption, &probe).width() - caption.width();
}

// The style's title of a group box: its text's line, and what the style draws
// around it (at some scales a line of text is a pixel taller than at others).
int TitleDepth(QGroupBox&& probe) {
  QStyleOptionGroupBox option;
  option.initFrom(&probe);
  option.text = probe.title();
  option.textAlignment = probe.alignment();
  option.lineWidth = 1;
  option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
  return probe.style()
             ->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, &probe)
             .bottom() +
         1;
}

}  // namespace

CaptionMetrics::CaptionMetrics(const QWidget& window) : metrics_(window.font()) {
  // One probe of each kind, gone once measured. A probe's own caption leaves
  // its decoration alone: that is measured against a caption of its own.
  const QString x = QStringLiteral("x");
  const QCheckBox checkBox(x);
  checkBoxDecoration_ = DecorationOf(checkBox, QStyle::CT_CheckBox);
  checkBoxHeight_ = checkBox.sizeHint().height();
  const QRadioButton radio(x);
  radioDecoration_ = DecorationOf(radio, QStyle::CT_RadioButton);
  radioHeight_ = radio.sizeHint().height();
  fieldHeight_ = QLineEdit().minimumSizeHint().height();
  buttonHeight_ = QPushButton(x).sizeHint().height();
  groupTitleDepth_ = TitleDepth(QGroupBox(x));
  // Every selector is alike: one measure serves them all.
  const PrecisionSelector selector(QStringLiteral("3"), nullptr);
  selectorSize_ = QSize(selector.minimumSizeHint().width(), selector.sizeHint().height());
}

double CaptionMetrics::width(const QString& text) {
  double width = 0;
  for (const QChar c : text) {
    // constFind: find() would check for a shared copy on every character.
    const auto it = advances_.constFind(c.unicode());
    width += it != advances_.cend() ? *it
                                    : *advances_.insert(c.unicode(), metrics_.horizontalAdvance(c));
  }
  return width;
}

double CaptionMetrics::decoration(ControlKind kind) const {
  switch (kind) {
    case ControlKind::kCheckBox:
      return checkBoxDecoration_;
    case ControlKind::kRadio:
      return radioDecoration_;
    default:
      return 0;
  }
}

int CaptionMetrics::leastHeight(ControlKind kind) const {
  switch (kind) {
    case ControlKind::kField:
    case ControlKind::kHoursField:  // drawn as a one-line field
      return fieldHeight_;
    case ControlKind::kButton:
      return buttonHeight_;
    case ControlKind::kCheckBox:
      return checkBoxHeight_;
    case ControlKind::kRadio:
      return radioHeight_;
    case ControlKind::kSelector:
      return selectorSize_.height();
    default:
      return 0;
  }
}

}  // namespace zl
