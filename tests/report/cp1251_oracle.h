// SPDX-FileCopyrightText: 2026 The Zentrolab developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Windows-1251 bytes by glibc's iconv: an encoder independent of the one the
// program uses, to state the bytes a test expects.
#pragma once

#include <iconv.h>

#include <stdexcept>
#include <string>
#include <string_view>

namespace zl::testing {

inline std::string Iconv(std::string_view text, const char* to, const char* from) {
  iconv_t cd = iconv_open(to, from);
  if (cd == reinterpret_cast<iconv_t>(-1)) throw std::runtime_error("no iconv converter");
  std::string out(text.size() * 4 + 4, '\0');
  char* in = const_cast<char*>(text.data());
  std::size_t inLeft = text.size();
  char* at = out.data();
  std::size_t outLeft = out.size();
  const std::size_t result = iconv(cd, &in, &inLeft, &at, &outLeft);
  iconv_close(cd);
  if (result == static_cast<std::size_t>(-1)) throw std::runtime_error("iconv cannot convert");
  out.resize(out.size() - outLeft);
  return out;
}

inline std::string Cp1251(std::string_view utf8) { return Iconv(utf8, "CP1251", "UTF-8"); }
inline std::string Utf8FromCp1251(std::string_view bytes) {
  return Iconv(bytes, "UTF-8", "CP1251");
}

}  // namespace zl::testing
