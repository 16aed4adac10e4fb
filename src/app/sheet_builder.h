// Places named controls on a page at the positions of the 96-dpi layout,
// scaled by one factor so that larger fonts never clip a caption.
#pragma once

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <initializer_list>
#include <string_view>
#include <utility>

#include "app/value_field.h"

namespace zl {

QString Q(std::string_view utf8);

class SheetBuilder {
 public:
  SheetBuilder(QWidget* parent, double scale) : parent_(parent), scale_(scale) {}

  // The same placement on a child container (a group box).
  SheetBuilder Inside(QWidget* container) const { return SheetBuilder(container, scale_); }

  int Px(int value) const;
  QRect Rect(int x, int y, int w, int h) const;

  ValueField* Field(std::string_view name, int x, int y, int w, int h, int typingLimit) const;
  QLabel* Label(std::string_view name, std::string_view text, int x, int y) const;
  QCheckBox* CheckBox(std::string_view name, std::string_view caption, int x, int y, int w, int h,
                      bool checked = false) const;
  QPushButton* Button(std::string_view name, std::string_view caption, int x, int y, int w,
                      int h) const;
  QGroupBox* Group(std::string_view name, std::string_view caption, int x, int y, int w,
                   int h) const;
  // A column of buttons of the page's width, 21 pixels apart: {name, caption}.
  void ButtonColumn(std::initializer_list<std::pair<std::string_view, std::string_view>> buttons,
                    int x, int top) const;
  // An editable precision selector: items "0" to "6", one typed character, "3".
  QComboBox* Selector(std::string_view name, std::string_view hint, int x, int y, int w,
                      int h) const;

 private:
  QWidget* parent_;
  double scale_;
};

// The factor that fits this font's captions into the 96-dpi layout (at least 1).
double LayoutScale(const QFont& font);

}  // namespace zl
