# SPDX-FileCopyrightText: 2026 The Zentrolab developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Windows: the program with everything it loads in one folder, as a portable zip
# and as an NSIS installer with a Start-menu entry and an uninstaller.
set(gen ${CMAKE_CURRENT_BINARY_DIR})
# Qt's imported targets, its plugins among them, are seen only where Qt is found.
find_package(Qt6 REQUIRED COMPONENTS Widgets)

# The .exe carries the program's icon and its version. make_icon runs under the
# cross build's emulator (Wine).
add_custom_command(
  OUTPUT ${gen}/zentrolab.ico
  COMMAND make_icon ico ${gen}/zentrolab.ico
  DEPENDS make_icon
  COMMENT "Writing the Windows icon")
add_custom_target(windows_icon DEPENDS ${gen}/zentrolab.ico)
configure_file(zentrolab.rc.in ${gen}/zentrolab.rc @ONLY)
set_source_files_properties(${gen}/zentrolab.rc PROPERTIES OBJECT_DEPENDS ${gen}/zentrolab.ico)
target_sources(zentrolab PRIVATE ${gen}/zentrolab.rc)
add_dependencies(zentrolab windows_icon)
set_target_properties(zentrolab PROPERTIES WIN32_EXECUTABLE ON)

# Everything beside the program: Qt finds its plugins in platforms\ and styles\
# and the program its translation in translations\ next to the .exe.
install(TARGETS zentrolab RUNTIME DESTINATION .)
install(FILES $<TARGET_FILE:Qt6::Core> $<TARGET_FILE:Qt6::Gui> $<TARGET_FILE:Qt6::Widgets>
        DESTINATION .)
install(FILES $<TARGET_FILE:Qt6::QWindowsIntegrationPlugin> DESTINATION platforms)
install(FILES $<TARGET_FILE:Qt6::QWindowsVistaStylePlugin> DESTINATION styles)
# The compiler's own runtime, wherever this toolchain keeps it.
foreach(dll libstdc++-6.dll libgcc_s_seh-1.dll libwinpthread-1.dll)
  execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=${dll}
                  OUTPUT_VARIABLE path OUTPUT_STRIP_TRAILING_WHITESPACE)
  if(NOT IS_ABSOLUTE "${path}")
    message(FATAL_ERROR "The compiler does not know where ${dll} is")
  endif()
  install(FILES ${path} DESTINATION .)
endforeach()
# Qt's Russian texts, from the machine's Qt translations (the same .qm files on every platform).
find_file(ZENTROLAB_QT_RUSSIAN qtbase_ru.qm PATHS /usr/share/qt6/translations NO_DEFAULT_PATH
          NO_CMAKE_FIND_ROOT_PATH REQUIRED)
install(FILES ${ZENTROLAB_QT_RUSSIAN} DESTINATION translations)

set(CPACK_GENERATOR ZIP NSIS)
set(CPACK_PACKAGE_FILE_NAME zentrolab-${PROJECT_VERSION}-win64)
set(CPACK_PACKAGE_INSTALL_DIRECTORY Zentrolab)
set(CPACK_PACKAGE_EXECUTABLES zentrolab Zentrolab)  # the Start-menu entry
# A 64-bit installer (NSIS's amd64 stubs) for a 64-bit program, under the 64-bit Program Files.
set(CPACK_NSIS_INSTALLER_MUI_ICON_CODE "Target amd64-unicode")
set(CPACK_NSIS_INSTALL_ROOT "$PROGRAMFILES64")
set(CPACK_NSIS_DISPLAY_NAME Zentrolab)
set(CPACK_NSIS_PACKAGE_NAME Zentrolab)
set(CPACK_NSIS_INSTALLED_ICON_NAME zentrolab.exe)
set(CPACK_NSIS_ENABLE_UNINSTALL_BEFORE_INSTALL ON)
set(CPACK_NSIS_EXECUTABLES_DIRECTORY .)
set(CPACK_NSIS_MUI_FINISHPAGE_RUN zentrolab.exe)
set(CPACK_STRIP_FILES ON)
include(CPack)
