// SPDX-FileCopyrightText: 2026 The Zentrolab developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "report/windows1251.h"

#include <QList>
#include <QString>
#include <QStringEncoder>
#include <stdexcept>

namespace zl {
namespace {

constexpr char kCodePage[] = "windows-1251";

QStringEncoder Encoder() {
  QStringEncoder encoder(kCodePage);
  if (!encoder.isValid()) throw std::runtime_error("Qt offers no Windows-1251 converter");
  return encoder;
}

}  // namespace

// The converter marks a character it cannot hold with 0x1A, itself a character
// of the code page, and drops some (U+FEFF, zero-width marks) without a trace.
// So a text that does not convert whole, one byte per character and without an
// error, is converted again character by character.
QByteArray ToWindows1251(QStringView text) {
  const QList<uint> characters = text.toUcs4();
  QStringEncoder whole = Encoder();
  QByteArray bytes = whole(text);
  if (!whole.hasError() && bytes.size() == characters.size()) return bytes;

  bytes.clear();
  for (const uint character : characters) {
    const char32_t code = character;
    QStringEncoder one = Encoder();
    const QByteArray converted = one(QString::fromUcs4(&code, 1));
    bytes += one.hasError() || converted.size() != 1 ? '?' : converted.front();
  }
  return bytes;
}

}  // namespace zl
