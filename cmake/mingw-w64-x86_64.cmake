# SPDX-FileCopyrightText: 2026 The Zentrolab developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Cross build for 64-bit Windows with Debian's mingw-w64 (posix threads): its g++ keeps long double as
# the 80-bit x87 type, which every digit of the program depends on.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(ZENTROLAB_MINGW_TRIPLE x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${ZENTROLAB_MINGW_TRIPLE}-gcc-posix)
set(CMAKE_CXX_COMPILER ${ZENTROLAB_MINGW_TRIPLE}-g++-posix)
set(CMAKE_RC_COMPILER ${ZENTROLAB_MINGW_TRIPLE}-windres)

# Libraries built for Windows (Qt, GoogleTest: scripts/windows.sh) live outside the system root
# and are named by CMAKE_PREFIX_PATH; QT_HOST_PATH names the machine's own Qt, whose moc, rcc and
# uic the cross build runs.
list(APPEND CMAKE_FIND_ROOT_PATH /usr/${ZENTROLAB_MINGW_TRIPLE} ${CMAKE_PREFIX_PATH})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# Tests run under Wine (scripts/windows.sh sets its prefix and the folders of the DLLs).
if(EXISTS /usr/lib/wine/wine64)
  set(CMAKE_CROSSCOMPILING_EMULATOR /usr/lib/wine/wine64)
endif()
