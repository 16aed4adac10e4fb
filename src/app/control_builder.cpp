// SPDX-FileCopyrightText: 2026 The Zentrolab developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/control_builder.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <optional>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "app/field_colours.h"
#include "app/hours_field.h"
#include "app/precision_selector.h"
#include "app/screen_reader.h"
#include "app/to_qstring.h"
#include "app/value_field.h"

namespace zl {
namespace {

class Builder {
 public:
  Builder(QWidget* page, std::span<const QRect> places) : page_(page), places_(places) {}

  void build(const ControlList& controls) {
    for (std::size_t i = 0; i < controls.size(); ++i) {
      QWidget* w = create(controls[i]);
      place(w, controls[i], i);
      if (!controls[i].name.empty()) named_.emplace(controls[i].name, w);
    }
    // Buddies are listed before their fields, so they are set once all exist.
    for (const auto& [label, buddy] : buddies_) label->setBuddy(named(buddy));
    for (const auto& [label, field] : units_) AnnounceUnit(*label, *named(field));
  }

 private:
  QWidget* create(const Control& c) {
    QWidget* parent = c.parent.empty() ? page_ : named(c.parent);
    switch (c.kind) {
      case ControlKind::kGroup:
        return new QGroupBox(ToQString(c.text), parent);
      case ControlKind::kLabel: {
        auto* label = new QLabel(ToQString(c.text), parent);
        if (!c.buddy.empty()) buddies_.emplace_back(label, c.buddy);
        if (!c.unitOf.empty()) units_.emplace_back(label, c.unitOf);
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

  void place(QWidget* w, const Control& c, std::size_t i) {
    if (!c.name.empty()) w->setObjectName(ToQString(c.name));
    if (!c.hint.empty()) w->setToolTip(ToQString(c.hint));
    if (!c.spokenName.empty()) w->setAccessibleName(ToQString(c.spokenName));
    w->setEnabled(c.enabled);
    if (!c.visible) w->setVisible(false);
    w->setGeometry(places_[i]);
  }

  QWidget* page_;
  std::span<const QRect> places_;
  std::optional<QPalette> fieldPalette_;
  // The controls built so far by name: the page's own list, rather than a
  // search of its widget tree for each group, buddy and unit label.
  QWidget* named(std::string_view name) const {
    const auto it = named_.find(name);
    return it == named_.end() ? nullptr : it->second;
  }

  std::unordered_map<std::string_view, QWidget*> named_;
  std::vector<std::pair<QLabel*, std::string_view>> buddies_;
  std::vector<std::pair<QLabel*, std::string_view>> units_;  // unit labels and their fields
};

}  // namespace

void BuildControls(QWidget* sheet, const ControlList& controls, std::span<const QRect> places) {
  Builder(sheet, places).build(controls);
}

}  // namespace zl
