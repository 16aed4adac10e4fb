#include "app/sheet_builder.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "app/field_colours.h"
#include "app/hours_field.h"
#include "app/value_field.h"

namespace zl {
namespace {

// What a caption shares its control's width with, in 96-dpi pixels.
constexpr int kIndicatorWidth = 18;  // check box and radio button
constexpr int kButtonFrameWidth = 10;
constexpr int kGroupTitleInset = 16;

class Builder {
 public:
  Builder(QWidget* page, double scale) : page_(page), scale_(scale) {}

  void Build(const Sheet& sheet) {
    for (const Control& c : sheet) Place(Create(c), c);
    // Buddies are listed before their fields, so they are set once all exist.
    for (const auto& [label, buddy] : buddies_) label->setBuddy(page_->findChild<QWidget*>(buddy));
  }

 private:
  QWidget* Create(const Control& c) {
    QWidget* parent = c.parent.empty() ? page_ : groups_.value(Q(c.parent));
    switch (c.kind) {
      case ControlKind::kGroup: {
        auto* group = new QGroupBox(Q(c.text), parent);
        groups_.insert(Q(c.name), group);
        return group;
      }
      case ControlKind::kLabel: {
        auto* label = new QLabel(Q(c.text), parent);
        if (!c.buddy.empty()) buddies_.emplace_back(label, Q(c.buddy));
        return label;
      }
      case ControlKind::kField: {
        auto* field = new ValueField(Q(c.name), c.typingLimit, parent);
        // Disabled, it shows the button-face colour and its text stays readable.
        field->setPalette(ValueFieldPalette(field->palette()));
        field->setProgramText(Q(c.text));
        return field;
      }
      case ControlKind::kHoursField: {
        auto* field = new HoursField(Q(c.name), c.typingLimit, parent);
        field->setProgramText(Q(c.text));
        return field;
      }
      case ControlKind::kCheckBox: {
        auto* box = new QCheckBox(Q(c.text), parent);
        box->setChecked(c.checked);
        return box;
      }
      case ControlKind::kRadio: {
        auto* radio = new QRadioButton(Q(c.text), parent);
        radio->setChecked(c.checked);
        // The group takes one tab stop, at its checked button; arrow keys move within it.
        if (!c.checked) radio->setFocusPolicy(Qt::ClickFocus);
        return radio;
      }
      case ControlKind::kButton: {
        auto* button = new QPushButton(Q(c.text), parent);
        button->setAutoDefault(true);  // Enter presses the focused button, as Space does
        return button;
      }
      case ControlKind::kSelector: {
        auto* combo = new QComboBox(parent);
        combo->setEditable(true);
        combo->setInsertPolicy(QComboBox::NoInsert);
        for (int i = 0; i <= 6; ++i) combo->addItem(QString::number(i));
        combo->lineEdit()->setMaxLength(1);  // only typing: the program never writes it
        combo->setCurrentText(Q(c.text));
        return combo;
      }
    }
    return nullptr;
  }

  void Place(QWidget* w, const Control& c) const {
    if (!c.name.empty()) w->setObjectName(Q(c.name));
    if (!c.hint.empty()) w->setToolTip(Q(c.hint));
    w->setEnabled(c.enabled);
    if (!c.visible) w->setVisible(false);
    const QRect r(Px(c.place.x), Px(c.place.y), Px(c.place.w), Px(c.place.h));
    if (c.kind == ControlKind::kLabel) {
      w->move(r.topLeft());
      w->adjustSize();
      return;
    }
    // Never smaller than the content needs, so nothing is clipped.
    const QSize least = c.kind == ControlKind::kSelector
                            ? QSize(w->minimumSizeHint().width(), w->sizeHint().height())
                        : c.kind == ControlKind::kCheckBox || c.kind == ControlKind::kRadio
                            ? QSize(w->sizeHint().width(), 0)
                            : QSize();
    w->setGeometry(r.x(), r.y(), std::max(r.width(), least.width()),
                   std::max(r.height(), least.height()));
  }

  int Px(int value) const { return static_cast<int>(std::lround(value * scale_)); }

  QWidget* page_;
  double scale_;
  QHash<QString, QWidget*> groups_;
  std::vector<std::pair<QLabel*, QString>> buddies_;
};

// The width a control's caption may take, in 96-dpi pixels; 0 when it is not measured.
int CaptionRoom(const Control& c) {
  switch (c.kind) {
    case ControlKind::kLabel:
      return c.place.w;
    case ControlKind::kCheckBox:
    case ControlKind::kRadio:
      return c.place.w - kIndicatorWidth;
    case ControlKind::kButton:
      return c.visible ? c.place.w - kButtonFrameWidth : 0;
    case ControlKind::kGroup:
      return c.place.w - kGroupTitleInset;
    default:
      return 0;
  }
}

}  // namespace

QString Q(std::string_view utf8) {
  return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

void BuildSheet(QWidget* page, const Sheet& sheet, double scale) {
  Builder(page, scale).Build(sheet);
}

double LayoutScale(const QFont& font, std::span<const Sheet> sheets) {
  const QFontMetrics metrics(font);
  double scale = std::max(1.0, metrics.height() / 13.0);  // the layout's text height
  for (const Sheet& sheet : sheets) {
    for (const Control& c : sheet) {
      const int room = CaptionRoom(c);
      if (room > 0) scale = std::max(scale, metrics.horizontalAdvance(Q(c.text)) / double(room));
    }
  }
  return std::ceil(scale * 20.0) / 20.0;  // a round factor keeps the grid regular
}

}  // namespace zl
