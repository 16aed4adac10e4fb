# SPDX-FileCopyrightText: 2026 The Zentrolab developers
# SPDX-License-Identifier: GPL-3.0-or-later
# cmake -DHOME=<folder> -P empty_test_home.cmake: the tests' private home,
# emptied (test_home.cmake runs it before the tests).
if(NOT HOME)
  message(FATAL_ERROR "HOME not given")
endif()
file(REMOVE_RECURSE ${HOME})
file(MAKE_DIRECTORY ${HOME})
