# SPDX-FileCopyrightText: 2026 The Zentrolab developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Every test runs with a home folder and desktop folders of its own in the
# build folder, whoever starts it: nothing a test or the toolkit writes (Qt's
# own dialogs keep their settings in the configuration folder) reaches the
# home of the user who runs ctest.
set(ZENTROLAB_TEST_HOME ${CMAKE_BINARY_DIR}/test-home)
set(ZENTROLAB_TEST_HOME_ENVIRONMENT
    HOME=${ZENTROLAB_TEST_HOME}
    XDG_CONFIG_HOME=${ZENTROLAB_TEST_HOME}/.config
    XDG_DATA_HOME=${ZENTROLAB_TEST_HOME}/.local/share
    XDG_CACHE_HOME=${ZENTROLAB_TEST_HOME}/.cache
    XDG_STATE_HOME=${ZENTROLAB_TEST_HOME}/.local/state)
file(MAKE_DIRECTORY ${ZENTROLAB_TEST_HOME})

# Each ctest run starts from an empty home: nothing one run leaves there (Qt's
# file dialog keeps its history under .config) reaches the next. Every test
# with the private home requires this one, which ctest therefore runs first,
# also when only some tests are chosen.
if(NOT CMAKE_CROSSCOMPILING_EMULATOR MATCHES "wine")
  add_test(NAME private_home_emptied
           COMMAND ${CMAKE_COMMAND} -DHOME=${ZENTROLAB_TEST_HOME} -P
                   ${CMAKE_CURRENT_LIST_DIR}/empty_test_home.cmake)
  set_tests_properties(private_home_emptied PROPERTIES FIXTURES_SETUP private_home)
endif()

# Gives those folders to every test the current folder has added so far (call
# it after the last), and to the GoogleTest suites named, whose tests are only
# listed once they are built: ctest reads their list, then the file written
# here.
function(zl_private_home)
  # Under Wine the home folder also locates Wine's own prefix, which the
  # Windows script prepares: there the tests keep the user's.
  if(CMAKE_CROSSCOMPILING_EMULATOR MATCHES "wine")
    return()
  endif()
  get_directory_property(tests TESTS)
  if(tests)
    set_property(TEST ${tests} APPEND PROPERTY ENVIRONMENT ${ZENTROLAB_TEST_HOME_ENVIRONMENT})
    set_property(TEST ${tests} APPEND PROPERTY FIXTURES_REQUIRED private_home)
  endif()
  cmake_parse_arguments(PARSE_ARGV 0 arg "" "" "GTEST_SUITES")
  if(arg_GTEST_SUITES)
    set(script "")
    foreach(suite ${arg_GTEST_SUITES})
      string(APPEND script "if(${suite}_TESTS)\n"
                           "  set_tests_properties(\${${suite}_TESTS} PROPERTIES ENVIRONMENT\n"
                           "                       \"${ZENTROLAB_TEST_HOME_ENVIRONMENT}\"\n"
                           "                       FIXTURES_REQUIRED private_home)\n"
                           "endif()\n")
    endforeach()
    set(file ${CMAKE_CURRENT_BINARY_DIR}/private_home.cmake)
    file(WRITE ${file} "${script}")
    set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${file})
  endif()
endfunction()
