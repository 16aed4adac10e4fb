// SPDX-FileCopyrightText: 2026 The Zentrolab developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/page_arrangement.h"

#include <algorithm>
#include <cmath>
#include <string_view>
#include <unordered_map>
#include <utility>

#include "app/to_qstring.h"

namespace zl {
namespace {

// What a caption shares its control's width with, in 96-dpi pixels.
constexpr int kButtonFrameWidth = 10;
constexpr int kGroupTitleInset = 16;
constexpr int kInkOverhang = 1;  // pixels
// Between a control that grew and the neighbour it pushed on, in 96-dpi pixels.
constexpr int kPushGap = 3;
// Factors are whole twentieths: a round factor keeps the grid regular.
constexpr double kScaleSteps = 20;
// Past three times the layout's size a page would not fit on a screen anyway.
constexpr double kLargestScale = 3;

int Ceil(double pixels) { return static_cast<int>(std::ceil(pixels)); }
double RoundUp(double scale) { return std::ceil(scale * kScaleSteps) / kScaleSteps; }
double NextStep(double scale) { return (std::round(scale * kScaleSteps) + 1) / kScaleSteps; }

// Where a page's controls stand, in pixels relative to their parents: the
// 96-dpi places scaled, each control at least as large as its content and the
// style need, labels on the text line of their fields, and a control that grew
// into its right-hand neighbour pushing it on.
class Arrangement {
 public:
  Arrangement(const ControlList& controls, LayoutScale scale, CaptionMetrics& metrics)
      : controls_(controls), scale_(scale), rects_(controls.size()) {
    for (std::size_t i = 0; i < controls.size(); ++i) {
      const Control& c = controls[i];
      if (!c.name.empty()) byName_.emplace(c.name, i);
      rects_[i] = sized(c, metrics);
    }
    for (std::size_t i = 0; i < controls.size(); ++i) centreOnField(i);
    pushNeighbours();
    keepColumnsApart();
  }

  // Only from an arrangement being let go: its places are final once taken.
  std::vector<QRect> takePlaces() && { return std::move(rects_); }

  // Whether every control lies within its group box, and the page's
  // controls within the page.
  bool fits() const {
    for (std::size_t i = 0; i < controls_.size(); ++i) {
      const Control& c = controls_[i];
      if (!c.visible) continue;
      const int room =
          c.parent.empty() ? Px(kPageWidth, scale_.across) : rects_[byName_.at(c.parent)].width();
      if (rects_[i].x() + rects_[i].width() > room) return false;
    }
    return true;
  }

 private:
  QRect sized(const Control& c, CaptionMetrics& metrics) const {
    const QRect r(Px(c.place.x, scale_.across), Px(c.place.y, scale_.down),
                  Px(c.place.w, scale_.across), Px(c.place.h, scale_.down));
    // Captions are measured by the metrics, which cost no text layout per control.
    const auto caption = [&] { return metrics.width(ToQString(c.text)); };
    switch (c.kind) {
      case ControlKind::kLabel:
        // A glyph's ink may reach a pixel past its advance.
        return {r.topLeft(), QSize(Ceil(caption()) + kInkOverhang, Ceil(metrics.textHeight()))};
      case ControlKind::kCheckBox:
      case ControlKind::kRadio:
        return {r.topLeft(), r.size().expandedTo(QSize(Ceil(caption() + metrics.decoration(c.kind)),
                                                       metrics.leastHeight(c.kind)))};
      case ControlKind::kSelector:
        return {r.topLeft(), r.size().expandedTo(metrics.selectorSize())};
      default:
        return {r.topLeft(), r.size().expandedTo(QSize(0, metrics.leastHeight(c.kind)))};
    }
  }

  // A caption or unit label stands centred on its field's text line, which
  // the field centres in itself, an odd pixel below the middle.
  void centreOnField(std::size_t i) {
    const Control& c = controls_[i];
    const std::string& field = c.buddy.empty() ? c.unitOf : c.buddy;
    if (c.kind != ControlKind::kLabel || field.empty()) return;
    const QRect& f = rects_[byName_.at(field)];
    rects_[i].moveTop(f.y() + (f.height() - rects_[i].height() + 1) / 2);
  }

  // Left to right among the controls of one parent: a control that reaches
  // into one to its right on the same line moves that one along.
  void pushNeighbours() {
    std::vector<std::size_t> order;
    for (std::size_t i = 0; i < controls_.size(); ++i) {
      if (controls_[i].visible) order.push_back(i);
    }
    std::stable_sort(order.begin(), order.end(), [this](std::size_t a, std::size_t b) {
      return controls_[a].place.x < controls_[b].place.x;
    });
    const int gap = Px(kPushGap, scale_.across);
    for (std::size_t k = 0; k < order.size(); ++k) {
      QRect& right = rects_[order[k]];
      for (std::size_t j = 0; j < k; ++j) {
        const Control& leftControl = controls_[order[j]];
        const QRect& left = rects_[order[j]];
        if (leftControl.parent != controls_[order[k]].parent ||
            leftControl.place.x >= controls_[order[k]].place.x)
          continue;
        const bool sameLine = left.top() <= right.bottom() && right.top() <= left.bottom();
        if (sameLine && left.right() >= right.left()) right.moveLeft(left.right() + 1 + gap);
      }
    }
  }

  // Down a column: a control that the layout ends where the next begins may
  // reach a pixel into it once both are rounded up; it ends a pixel sooner.
  void keepColumnsApart() {
    for (std::size_t i = 0; i < controls_.size(); ++i) {
      const Control& upper = controls_[i];
      if (!upper.visible || upper.kind == ControlKind::kLabel) continue;
      for (std::size_t j = 0; j < controls_.size(); ++j) {
        const Control& lower = controls_[j];
        const bool below = lower.place.y >= upper.place.y + upper.place.h;
        const QRect& l = rects_[j];
        QRect& u = rects_[i];
        if (lower.visible && lower.kind != ControlKind::kLabel && lower.parent == upper.parent &&
            below && u.bottom() == l.top() && u.left() <= l.right() && l.left() <= u.right())
          u.setBottom(l.top() - 1);
      }
    }
  }

  const ControlList& controls_;
  LayoutScale scale_;
  std::vector<QRect> rects_;
  std::unordered_map<std::string_view, std::size_t> byName_;
};

// The height of a control's box in the 96-dpi layout that the style's least height must fit.
int HeightRoom(const Control& c) { return c.visible ? c.place.h : 0; }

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

PagesLayout LayOutPages(CaptionMetrics& metrics, std::span<const ControlList> pages) {
  double across = std::max(1.0, metrics.textHeight() / kLayoutTextHeight);
  double down = 1;
  for (const ControlList& controls : pages) {
    for (const Control& c : controls) {
      if (const int room = CaptionRoom(c); room > 0) {
        const double needed = metrics.width(ToQString(c.text)) + metrics.decoration(c.kind);
        across = std::max(across, needed / room);
      }
      if (const int room = HeightRoom(c); room > 0)
        down = std::max(down, metrics.leastHeight(c.kind) / static_cast<double>(room));
      // A control in a group box stands below the box's title.
      if (!c.parent.empty() && c.visible)
        down = std::max(down, metrics.groupTitleDepth() / static_cast<double>(c.place.y));
    }
  }
  LayoutScale scale{RoundUp(across), RoundUp(std::max(down, across))};
  // Controls that grew past their room pushed their neighbours on: the pages
  // widen until every row fits again, or the largest factors are reached. The
  // last arrangements made are the ones built.
  PagesLayout layout{scale, {}};
  const auto arrangeAllFit = [&] {
    layout.places.clear();
    bool allFit = true;
    for (const ControlList& controls : pages) {
      Arrangement arrangement(controls, layout.scale, metrics);
      allFit = allFit && arrangement.fits();
      layout.places.push_back(std::move(arrangement).takePlaces());
    }
    return allFit;
  };
  while (!arrangeAllFit() && layout.scale.across < kLargestScale) {
    layout.scale.across = NextStep(layout.scale.across);
    layout.scale.down = std::max(layout.scale.down, layout.scale.across);
  }
  return layout;
}

}  // namespace zl
