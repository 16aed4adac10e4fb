// SPDX-FileCopyrightText: 2026 The Zentrolab developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Windows-1251 bytes by glibc's iconv: an encoder independent of the one the
// program uses, to state the bytes a test expects. Windows has no iconv; there
// the code page's decoding table (MultiByteToWideChar) states them.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

#ifdef _WIN32
#include <windows.h>
#else
#include <iconv.h>
#endif

namespace zl::testing {

#ifdef _WIN32
inline std::wstring Wide(std::string_view text, UINT codePage) {
  const int length = static_cast<int>(text.size());
  const int size =
      MultiByteToWideChar(codePage, MB_ERR_INVALID_CHARS, text.data(), length, nullptr, 0);
  if (size == 0 && length != 0) throw std::runtime_error("cannot decode");
  std::wstring out(size, L'\0');
  MultiByteToWideChar(codePage, MB_ERR_INVALID_CHARS, text.data(), length, out.data(), size);
  return out;
}

inline std::string Narrow(std::wstring_view text, UINT codePage) {
  const int length = static_cast<int>(text.size());
  BOOL usedDefault = FALSE;
  BOOL* const mark = codePage == CP_UTF8 ? nullptr : &usedDefault;
  const DWORD flags = codePage == CP_UTF8 ? 0 : WC_NO_BEST_FIT_CHARS;
  const int size =
      WideCharToMultiByte(codePage, flags, text.data(), length, nullptr, 0, nullptr, mark);
  std::string out(size, '\0');
  WideCharToMultiByte(codePage, flags, text.data(), length, out.data(), size, nullptr, mark);
  if (usedDefault || (size == 0 && length != 0)) throw std::runtime_error("cannot encode");
  return out;
}

inline std::string Cp1251(std::string_view utf8) { return Narrow(Wide(utf8, CP_UTF8), 1251); }
inline std::string Utf8FromCp1251(std::string_view bytes) {
  return Narrow(Wide(bytes, 1251), CP_UTF8);
}
#else

inline std::string Iconv(std::string_view text, const char* to, const char* from) {
  iconv_t cd = iconv_open(to, from);
  // iconv_open says it failed by this one value, an integer cast to a pointer.
  if (cd == reinterpret_cast<iconv_t>(-1))  // NOLINT(performance-no-int-to-ptr)
    throw std::runtime_error("no iconv converter");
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
#endif

}  // namespace zl::testing
