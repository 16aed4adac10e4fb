// SPDX-FileCopyrightText: 2026 The Zentrolab developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/about_box.h"

#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QVBoxLayout>

#include "app/app_icon.h"
#include "app/program_texts.h"
#include "app/screen_centre.h"
#include "app/window_flags.h"

namespace zl {
namespace {

// A panel framed by two bevels, a lowered one outside and a raised one inside,
// each one pixel wide and drawn by the style.
class BevelPanel : public QFrame {
 public:
  explicit BevelPanel(QWidget* parent) : QFrame(parent) {
    setFrameStyle(QFrame::Panel | QFrame::Sunken);
    setLineWidth(2);  // the room of both bevels
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    QStyleOptionFrame bevel;
    initStyleOption(&bevel);
    bevel.lineWidth = 1;
    style()->drawControl(QStyle::CE_ShapedFrame, &bevel, &painter, this);
    bevel.rect.adjust(1, 1, -1, -1);
    bevel.state = (bevel.state & ~QStyle::State_Sunken) | QStyle::State_Raised;
    style()->drawControl(QStyle::CE_ShapedFrame, &bevel, &painter, this);
  }
};

}  // namespace

TAboutBox::TAboutBox(QWidget* parent) : QDialog(parent, FixedSizeWindowFlags(Qt::Dialog)) {
  setObjectName(QStringLiteral("AboutBox"));
  setWindowTitle(QString::fromUtf8(kAboutTitle));
  setWindowIcon(AppIcon());
  setModal(true);

  auto* panel = new BevelPanel(this);
  panel->setObjectName(QStringLiteral("Panel1"));
  auto* icon = new QLabel(panel);
  icon->setObjectName(QStringLiteral("ProgramIcon"));
  icon->setFixedSize(65, 65);  // its picture comes when the box is first shown
  auto* product =
      new QLabel(QString::fromUtf8("Программа: ") + QString::fromUtf8(kProgramName), panel);
  product->setObjectName(QStringLiteral("ProductName"));
  auto* version = new QLabel(QString::fromUtf8("Версия: " ZENTROLAB_VERSION), panel);
  version->setObjectName(QStringLiteral("Version"));

  auto* grid = new QGridLayout(panel);
  grid->addWidget(icon, 0, 0, 2, 1);
  grid->addWidget(product, 0, 1);
  grid->addWidget(version, 1, 1);
  grid->setColumnStretch(1, 1);

  auto* ok = new QPushButton(QStringLiteral("OK"), this);
  ok->setObjectName(QStringLiteral("OKButton"));
  ok->setDefault(true);
  connect(ok, &QPushButton::clicked, this, &TAboutBox::OKButtonClick);

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(panel);
  layout->addWidget(ok, 0, Qt::AlignHCenter);
  layout->setSizeConstraint(QLayout::SetFixedSize);
  CentreWhenShown(*this, Centring::kEveryShowing, parent);
}

void TAboutBox::showEvent(QShowEvent* event) {
  auto* icon = findChild<QLabel*>(QStringLiteral("ProgramIcon"));
  // Painted at the size shown, so it is as sharp at a device pixel ratio of 2.
  if (icon->pixmap().isNull()) icon->setPixmap(AppIcon().pixmap(icon->size()));
  QDialog::showEvent(event);
}

}  // namespace zl
