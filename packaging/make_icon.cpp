// SPDX-FileCopyrightText: 2026 The Zentrolab developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Build-time tool: writes the program's picture as the desktop menu's icons.
//   make_icon svg FILE         scalable icon
//   make_icon png SIZE FILE    SIZE x SIZE pixels, painted as the program does
//   make_icon ico FILE         Windows icon: 16, 32, 48 and 256 pixels
#include <QBuffer>
#include <QDataStream>
#include <QFile>
#include <QImage>
#include <QList>
#include <QString>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

#include "app/app_icon.h"
#include "app/app_icon_shapes.h"

namespace {

bool WriteSvg(const char* path) {
  std::ofstream out(path);
  char colour[8];
  out << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
      << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" << zl::kIconGrid << "\" height=\""
      << zl::kIconGrid << "\" viewBox=\"0 0 " << zl::kIconGrid << ' ' << zl::kIconGrid
      << "\" shape-rendering=\"crispEdges\">\n";
  for (const zl::IconRect& r : zl::kIconRects) {
    std::snprintf(colour, sizeof colour, "#%06X", static_cast<unsigned>(r.rgb));
    out << "  <rect x=\"" << r.x << "\" y=\"" << r.y << "\" width=\"" << r.width << "\" height=\""
        << r.height << "\" fill=\"" << colour << "\"/>\n";
  }
  out << "</svg>\n";
  return static_cast<bool>(out.flush());
}

bool WritePng(int size, const char* path) {
  return size > 0 && zl::AppIconImage(size).save(QString::fromLocal8Bit(path), "PNG");
}

// An icon directory whose images are PNG streams, which Windows reads since Vista.
bool WriteIco(const char* path) {
  const int sizes[] = {16, 32, 48, 256};
  QList<QByteArray> images;
  for (int size : sizes) {
    QBuffer png;
    png.open(QIODevice::WriteOnly);
    if (!zl::AppIconImage(size).save(&png, "PNG")) return false;
    images.append(png.data());
  }
  QFile file(QString::fromLocal8Bit(path));
  if (!file.open(QIODevice::WriteOnly)) return false;
  QDataStream out(&file);
  out.setByteOrder(QDataStream::LittleEndian);
  const auto count = static_cast<quint16>(images.size());
  out << quint16{0} << quint16{1} << count;  // reserved, type icon, count
  quint32 offset = 6 + 16 * count;
  for (qsizetype i = 0; i < images.size(); ++i) {
    const auto side = static_cast<quint8>(sizes[i] % 256);  // 0 stands for 256
    out << side << side << quint8{0} << quint8{0} << quint16{1} << quint16{32}
        << static_cast<quint32>(images[i].size()) << offset;
    offset += static_cast<quint32>(images[i].size());
  }
  for (const QByteArray& image : images) out.writeRawData(image.constData(), image.size());
  return out.status() == QDataStream::Ok && file.flush();
}

}  // namespace

int main(int argc, char* argv[]) {
  const std::string kind = argc > 1 ? argv[1] : "";
  bool ok = false;
  if (kind == "svg" && argc == 3) {
    ok = WriteSvg(argv[2]);
  } else if (kind == "png" && argc == 4) {
    ok = WritePng(std::atoi(argv[2]), argv[3]);
  } else if (kind == "ico" && argc == 3) {
    ok = WriteIco(argv[2]);
  } else {
    std::fprintf(stderr, "usage: %s svg FILE | png SIZE FILE | ico FILE\n", argv[0]);
    return 2;
  }
  if (!ok) std::fprintf(stderr, "%s: could not write the icon\n", argv[0]);
  return ok ? 0 : 1;
}
