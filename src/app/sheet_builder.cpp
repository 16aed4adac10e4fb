#include "app/sheet_builder.h"

#include <QFontMetrics>
#include <QLineEdit>
#include <algorithm>
#include <cmath>

#include "calc/combination_pages.h"
#include "calc/ohm_page.h"

namespace zl {

QString Q(std::string_view utf8) {
  return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

int SheetBuilder::Px(int value) const { return static_cast<int>(std::lround(value * scale_)); }

QRect SheetBuilder::Rect(int x, int y, int w, int h) const {
  return QRect(Px(x), Px(y), Px(w), Px(h));
}

ValueField* SheetBuilder::Field(std::string_view name, int x, int y, int w, int h,
                                int typingLimit) const {
  auto* field = new ValueField(Q(name), typingLimit, parent_);
  field->setGeometry(Rect(x, y, w, h));
  field->setToolTip(Q(kValueFieldHint));
  // A disabled field shows the button-face colour instead of the window colour.
  QPalette palette = field->palette();
  palette.setColor(QPalette::Disabled, QPalette::Base,
                   palette.color(QPalette::Active, QPalette::Button));
  field->setPalette(palette);
  field->setProgramText(Q(kInitialFieldText));
  return field;
}

QLabel* SheetBuilder::Label(std::string_view name, std::string_view text, int x, int y) const {
  auto* label = new QLabel(Q(text), parent_);
  label->setObjectName(Q(name));
  label->move(Px(x), Px(y));
  label->adjustSize();
  return label;
}

QCheckBox* SheetBuilder::CheckBox(std::string_view name, std::string_view caption, int x, int y,
                                  int w, int h, bool checked) const {
  auto* box = new QCheckBox(Q(caption), parent_);
  box->setObjectName(Q(name));
  box->setChecked(checked);
  // Never narrower than the caption needs, so nothing is clipped.
  const QRect r = Rect(x, y, w, h);
  box->setGeometry(r.x(), r.y(), std::max(r.width(), box->sizeHint().width()), r.height());
  return box;
}

QPushButton* SheetBuilder::Button(std::string_view name, std::string_view caption, int x, int y,
                                  int w, int h) const {
  auto* button = new QPushButton(Q(caption), parent_);
  button->setObjectName(Q(name));
  button->setAutoDefault(false);
  button->setGeometry(Rect(x, y, w, h));
  return button;
}

void SheetBuilder::ButtonColumn(
    std::initializer_list<std::pair<std::string_view, std::string_view>> buttons, int x,
    int top) const {
  int y = top;
  for (const auto& [name, caption] : buttons) {
    Button(name, caption, x, y, 171, 22);
    y += 21;
  }
}

QGroupBox* SheetBuilder::Group(std::string_view name, std::string_view caption, int x, int y, int w,
                               int h) const {
  auto* group = new QGroupBox(Q(caption), parent_);
  group->setObjectName(Q(name));
  group->setGeometry(Rect(x, y, w, h));
  return group;
}

QComboBox* SheetBuilder::Selector(std::string_view name, std::string_view hint, int x, int y, int w,
                                  int h) const {
  auto* combo = new QComboBox(parent_);
  combo->setObjectName(Q(name));
  combo->setEditable(true);
  combo->setInsertPolicy(QComboBox::NoInsert);
  for (int i = 0; i <= 6; ++i) combo->addItem(QString::number(i));
  combo->lineEdit()->setMaxLength(1);  // only typing: the program never writes it
  combo->setCurrentText(QStringLiteral("3"));
  combo->setToolTip(Q(hint));
  const QRect r = Rect(x, y, w, h);
  combo->setGeometry(r.x(), r.y(), std::max(r.width(), combo->minimumSizeHint().width()),
                     std::max(r.height(), combo->sizeHint().height()));
  return combo;
}

double LayoutScale(const QFont& font) {
  // Widest captions of the layout and the room the 96-dpi layout gives their text
  // (box width less the indicator, button width less its frame).
  struct Room {
    std::string_view text;
    int width;
  };
  const Room rooms[] = {
      {kOhmPage.modes[2].caption, 197 - 18},         {kOhmPage.maxPrecisionCaption, 199 - 18},
      {kOhmPage.clearExceptResultCaption, 171 - 10}, {kCorrectCaption, 171 - 10},
      {kInductorPage.reciprocalCaption, 196 - 18},
  };
  const QFontMetrics metrics(font);
  double scale = std::max(1.0, metrics.height() / 13.0);
  for (const Room& room : rooms)
    scale = std::max(scale, metrics.horizontalAdvance(Q(room.text)) / double(room.width));
  return std::ceil(scale * 20.0) / 20.0;  // a round factor keeps the grid regular
}

}  // namespace zl
