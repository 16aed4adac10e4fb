// SPDX-FileCopyrightText: 2026 The Zentrolab developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/control_builder.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QHash>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>
#include <vector>

#include "app/field_colours.h"
#include "app/hours_field.h"
#include "app/precision_selector.h"
#include "app/to_qstring.h"
#include "app/value_field.h"

namespace zl {
namespace {

// What a caption shares its control's width with, in 96-dpi pixels.
constexpr int kButtonFrameWidth = 10;
constexpr int kGroupTitleInset = 16;
constexpr int kInkOverhang = 2;  // device pixels

// What the style adds around a caption of a check box or radio button.
double DecorationOf(QAbstractButton&& probe, QStyle::ContentsType type) {
  QStyleOptionButton option;
  option.initFrom(&probe);
  option.text = QStringLiteral("x");
  const QSize caption(100, probe.fontMetrics().height());
  return probe.style()->sizeFromContents(type, &option, caption, &probe).width() - caption.width();
}

class Builder {
 public:
  Builder(QWidget* page, double scale, CaptionMetrics& captions)
      : page_(page), scale_(scale), captions_(captions) {}

  void Build(const ControlList& controls) {
    for (const Control& c : controls) Place(Create(c), c);
    // Buddies are listed before their fields, so they are set once all exist.
    for (const auto& [label, buddy] : buddies_) label->setBuddy(page_->findChild<QWidget*>(buddy));
  }

 private:
  QWidget* Create(const Control& c) {
    QWidget* parent = c.parent.empty() ? page_ : groups_.value(ToQString(c.parent));
    switch (c.kind) {
      case ControlKind::kGroup: {
        auto* group = new QGroupBox(ToQString(c.text), parent);
        groups_.insert(ToQString(c.name), group);
        return group;
      }
      case ControlKind::kLabel: {
        auto* label = new QLabel(ToQString(c.text), parent);
        if (!c.buddy.empty()) buddies_.emplace_back(label, ToQString(c.buddy));
        return label;
      }
      case ControlKind::kField: {
        // Given its text at once: a text set afterwards is laid out a second time.
        auto* field = new ValueField(ToQString(c.name), ToQString(c.text), c.typingLimit, parent);
        // Disabled, it shows the button-face colour and its text stays readable.
        if (!fieldPalette_) fieldPalette_ = ValueFieldPalette(field->palette());
        field->setPalette(*fieldPalette_);
        return field;
      }
      case ControlKind::kHoursField: {
        auto* field = new HoursField(ToQString(c.name), c.typingLimit, parent);
        field->setProgramText(ToQString(c.text));
        return field;
      }
      case ControlKind::kCheckBox: {
        auto* box = new QCheckBox(ToQString(c.text), parent);
        box->setChecked(c.checked);
        return box;
      }
      case ControlKind::kRadio: {
        auto* radio = new QRadioButton(ToQString(c.text), parent);
        radio->setChecked(c.checked);
        // The group takes one tab stop, at its checked button; arrow keys move within it.
        if (!c.checked) radio->setFocusPolicy(Qt::ClickFocus);
        return radio;
      }
      case ControlKind::kButton: {
        auto* button = new QPushButton(ToQString(c.text), parent);
        button->setAutoDefault(true);  // Enter presses the focused button, as Space does
        return button;
      }
      case ControlKind::kSelector: {
        return new PrecisionSelector(ToQString(c.text), parent);
      }
    }
    return nullptr;
  }

  void Place(QWidget* w, const Control& c) {
    if (!c.name.empty()) w->setObjectName(ToQString(c.name));
    if (!c.hint.empty()) w->setToolTip(ToQString(c.hint));
    w->setEnabled(c.enabled);
    if (!c.visible) w->setVisible(false);
    const QRect r(Px(c.place.x, scale_), Px(c.place.y, scale_), Px(c.place.w, scale_),
                  Px(c.place.h, scale_));
    // Never smaller than the content needs, so nothing is clipped; the sizes
    // come from the caption metrics, which cost no text layout per control.
    QSize least;
    switch (c.kind) {
      case ControlKind::kLabel:
        // A glyph's ink may reach a pixel past its advance.
        w->setGeometry(r.x(), r.y(), Ceil(captions_.Width(ToQString(c.text))) + kInkOverhang,
                       Ceil(captions_.TextHeight()));
        return;
      case ControlKind::kCheckBox:
      case ControlKind::kRadio:
        least.setWidth(Ceil(captions_.Width(ToQString(c.text)) + captions_.Decoration(c.kind)));
        break;
      case ControlKind::kSelector:
        // Every selector is alike: one measure serves them all.
        if (!selectorSize_) {
          selectorSize_ = QSize(w->minimumSizeHint().width(), w->sizeHint().height());
        }
        least = *selectorSize_;
        break;
      default:
        break;
    }
    w->setGeometry(r.x(), r.y(), std::max(r.width(), least.width()),
                   std::max(r.height(), least.height()));
  }

  static int Ceil(double pixels) { return static_cast<int>(std::ceil(pixels)); }

  QWidget* page_;
  double scale_;
  CaptionMetrics& captions_;
  std::optional<QPalette> fieldPalette_;
  std::optional<QSize> selectorSize_;
  QHash<QString, QWidget*> groups_;
  std::vector<std::pair<QLabel*, QString>> buddies_;
};

// The width a control's caption may take, in 96-dpi pixels; 0 when it is not measured.
// A check box or radio button gives its whole width: the style's decoration is
// measured with the caption.
int CaptionRoom(const Control& c) {
  switch (c.kind) {
    case ControlKind::kLabel:
    case ControlKind::kCheckBox:
    case ControlKind::kRadio:
      return c.place.w;
    case ControlKind::kButton:
      return c.visible ? c.place.w - kButtonFrameWidth : 0;
    case ControlKind::kGroup:
      return c.place.w - kGroupTitleInset;
    default:
      return 0;
  }
}

}  // namespace

CaptionMetrics::CaptionMetrics(const QWidget& window)
    : metrics_(window.font()),
      checkBoxDecoration_(DecorationOf(QCheckBox(), QStyle::CT_CheckBox)),
      radioDecoration_(DecorationOf(QRadioButton(), QStyle::CT_RadioButton)) {}

double CaptionMetrics::Width(const QString& text) {
  double width = 0;
  for (const QChar c : text) {
    auto it = advances_.find(c.unicode());
    if (it == advances_.end()) it = advances_.insert(c.unicode(), metrics_.horizontalAdvance(c));
    width += *it;
  }
  return width;
}

double CaptionMetrics::Decoration(ControlKind kind) const {
  switch (kind) {
    case ControlKind::kCheckBox:
      return checkBoxDecoration_;
    case ControlKind::kRadio:
      return radioDecoration_;
    default:
      return 0;
  }
}

void BuildControls(QWidget* sheet, const ControlList& controls, double scale,
                   CaptionMetrics& captions) {
  Builder(sheet, scale, captions).Build(controls);
}

double LayoutScale(CaptionMetrics& captions, std::span<const ControlList> pages) {
  double scale = std::max(1.0, captions.TextHeight() / 13.0);  // the layout's text height
  for (const ControlList& controls : pages) {
    for (const Control& c : controls) {
      const int room = CaptionRoom(c);
      if (room <= 0) continue;
      const double needed = captions.Width(ToQString(c.text)) + captions.Decoration(c.kind);
      scale = std::max(scale, needed / room);
    }
  }
  return std::ceil(scale * 20.0) / 20.0;  // a round factor keeps the grid regular
}

}  // namespace zl
