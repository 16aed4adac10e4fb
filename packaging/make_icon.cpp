// SPDX-FileCopyrightText: 2026 The Zentrolab developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Build-time tool: writes the program's picture as the desktop menu's icons.
//   make_icon svg FILE         scalable icon
//   make_icon png SIZE FILE    SIZE x SIZE pixels, painted as the program does
#include <QImage>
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

}  // namespace

int main(int argc, char* argv[]) {
  const std::string kind = argc > 1 ? argv[1] : "";
  bool ok = false;
  if (kind == "svg" && argc == 3) {
    ok = WriteSvg(argv[2]);
  } else if (kind == "png" && argc == 4) {
    ok = WritePng(std::atoi(argv[2]), argv[3]);
  } else {
    std::fprintf(stderr, "usage: %s svg FILE | png SIZE FILE\n", argv[0]);
    return 2;
  }
  if (!ok) std::fprintf(stderr, "%s: could not write the icon\n", argv[0]);
  return ok ? 0 : 1;
}
