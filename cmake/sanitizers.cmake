# SPDX-FileCopyrightText: 2026 The Zentrolab developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Instrumented builds, each configured into its own build folder:
#   ZENTROLAB_SANITIZE (g++): every library, test and the executable under
#     AddressSanitizer and UndefinedBehaviorSanitizer (scripts/test-sanitized.sh).
#   ZENTROLAB_FUZZ (clang): the same sanitizers plus coverage feedback, and the
#     libFuzzer executables of fuzz/ (scripts/fuzz.sh).
# Neither changes floating point: x87 long double and -ffp-contract=off stay.
option(ZENTROLAB_SANITIZE "Build everything with AddressSanitizer and UBSan" OFF)
option(ZENTROLAB_FUZZ "Build the libFuzzer targets (needs clang)" OFF)

if(ZENTROLAB_SANITIZE OR ZENTROLAB_FUZZ)
  # Undefined behaviour aborts at once instead of printing and going on, so a
  # finding fails its test.
  add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=undefined
                      -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,undefined)
endif()

if(ZENTROLAB_FUZZ)
  if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    message(FATAL_ERROR "ZENTROLAB_FUZZ needs clang: configure with -DCMAKE_CXX_COMPILER=clang++")
  endif()
  # Coverage feedback in every library; only the fuzz executables link
  # libFuzzer's main (fuzz/CMakeLists.txt).
  add_compile_options(-fsanitize=fuzzer-no-link)
endif()
