// SPDX-FileCopyrightText: 2026 The Zentrolab developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Windows-1251: every character of the code page in its own byte, anything
// else as "?", one per character.
#include "report/windows1251.h"

#include <gtest/gtest.h>

#include <QString>
#include <string>

#include "cp1251_oracle.h"

namespace zl {
namespace {

std::string Encode(const char* utf8) {
  return ToWindows1251(QString::fromUtf8(utf8)).toStdString();
}

TEST(Windows1251, EveryCharacterOfTheCodePageKeepsItsByte) {
  for (int byte = 1; byte < 256; ++byte) {
    if (byte == 0x98) continue;  // unassigned; iconv knows no character for it
    const std::string expected(1, static_cast<char>(byte));
    SCOPED_TRACE(byte);
    EXPECT_EQ(Encode(testing::Utf8FromCp1251(expected).c_str()), expected);
  }
}

TEST(Windows1251, CharactersOutsideTheCodePageBecomeQuestionMarks) {
  struct Case {
    const char* text;
    std::string bytes;
  };
  const Case cases[] = {
      {"\u00e9", "?"},                                // Latin e with acute
      {"\U0001F600", "?"},                            // two UTF-16 units, one character
      {"1\uFEFF2", "1?2"},                            // the converter drops it silently
      {"1\u200B2", "1?2"},                            // so does it a zero-width space
      {"\u0416\u20AC\u00e9\u2116", "\xC6\x88?\xB9"},  // Ж € é №
      {"\x1A", "\x1A"},                               // a character of its own, kept
      {"a\u00e9\x1A", "a?\x1A"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(Encode(c.text), c.bytes);
  }
}

}  // namespace
}  // namespace zl
