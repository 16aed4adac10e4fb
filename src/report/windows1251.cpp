// SPDX-FileCopyrightText: 2026 The Zentrolab developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "report/windows1251.h"

#include <QList>
#include <QString>
#include <QStringEncoder>
#include <stdexcept>

#ifdef _WIN32
#include <windows.h>
#endif

namespace zl {
namespace {

// One conversion of a text: its bytes, and whether the converter met a
// character it could not hold.
struct Converted {
  QByteArray bytes;
  bool complete;
};

Converted ByQt(QStringView text) {
  QStringEncoder encoder("windows-1251");
  QByteArray bytes = encoder(text);
  return {bytes, !encoder.hasError()};
}

#ifdef _WIN32
// Windows' own code page 1251, for a Qt without a codec for it (no ICU). No
// best-fit substitutes: what the code page lacks is the default character.
Converted ByWindows(QStringView text) {
  if (text.isEmpty()) return {{}, true};
  const auto* wide = reinterpret_cast<const wchar_t*>(text.utf16());
  const int length = static_cast<int>(text.size());
  BOOL usedDefault = FALSE;
  const int size =
      WideCharToMultiByte(1251, WC_NO_BEST_FIT_CHARS, wide, length, nullptr, 0, "?", &usedDefault);
  QByteArray bytes(size, '\0');
  WideCharToMultiByte(1251, WC_NO_BEST_FIT_CHARS, wide, length, bytes.data(), size, "?",
                      &usedDefault);
  return {bytes, size > 0 && !usedDefault};
}
#endif

using Converter = Converted (*)(QStringView);

// Qt's converter where Qt has one, else the platform's.
Converter ChosenConverter() {
  if (QStringEncoder("windows-1251").isValid()) return ByQt;
#ifdef _WIN32
  return ByWindows;
#else
  throw std::runtime_error("Qt offers no Windows-1251 converter");
#endif
}

}  // namespace

// Qt's converter marks a character it cannot hold with 0x1A, itself a character
// of the code page, and drops some (U+FEFF, zero-width marks) without a trace;
// Windows' may write a mark for each half of a character beyond 16 bits. So a text that does
// not convert whole, one byte per character and without an error, is converted
// again character by character.
QByteArray ToWindows1251(QStringView text) {
  static const Converter convert = ChosenConverter();
  const QList<uint> characters = text.toUcs4();
  Converted whole = convert(text);
  if (whole.complete && whole.bytes.size() == characters.size()) return whole.bytes;

  QByteArray bytes;
  for (const uint character : characters) {
    const char32_t code = character;
    const Converted one = convert(QString::fromUcs4(&code, 1));
    bytes += one.complete && one.bytes.size() == 1 ? one.bytes.front() : '?';
  }
  return bytes;
}

}  // namespace zl
