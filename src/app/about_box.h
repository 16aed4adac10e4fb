// The About box: program name and version.
#pragma once

#include <QDialog>

namespace zl {

class TAboutBox : public QDialog {
  Q_OBJECT

 public:
  explicit TAboutBox(QWidget* parent = nullptr);

  void OKButtonClick() { accept(); }
};

}  // namespace zl
