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
# The Debian package that installed path on this machine: its name, version and source package
# with version, for the notice, as <var>_package, <var>_version, <var>_source.
function(zl_debian_origin path var)
  file(REAL_PATH ${path} path)
  execute_process(COMMAND dpkg-query -S ${path} OUTPUT_VARIABLE owner RESULT_VARIABLE failed)
  string(REGEX REPLACE ":.*" "" package "${owner}")
  if(failed OR NOT package)
    message(FATAL_ERROR "No Debian package installed ${path}")
  endif()
  execute_process(COMMAND dpkg-query -W "-f=\${Version} \${source:Package} \${source:Version}"
                          ${package} OUTPUT_VARIABLE fields COMMAND_ERROR_IS_FATAL ANY)
  separate_arguments(fields UNIX_COMMAND "${fields}")
  list(GET fields 0 version)
  list(GET fields 1 2 source)
  list(JOIN source " " source)
  set(${var}_package ${package} PARENT_SCOPE)
  set(${var}_version ${version} PARENT_SCOPE)
  set(${var}_source ${source} PARENT_SCOPE)
endfunction()

# The compiler's own runtime, wherever this toolchain keeps it.
foreach(dll libstdc++-6.dll libgcc_s_seh-1.dll libwinpthread-1.dll)
  execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=${dll}
                  OUTPUT_VARIABLE path OUTPUT_STRIP_TRAILING_WHITESPACE)
  if(NOT IS_ABSOLUTE "${path}")
    message(FATAL_ERROR "The compiler does not know where ${dll} is")
  endif()
  install(FILES ${path} DESTINATION .)
  set(${dll}_path ${path})
endforeach()
zl_debian_origin(${libstdc++-6.dll_path} gcc_runtime)
zl_debian_origin(${libwinpthread-1.dll_path} winpthreads)
# Qt's Russian texts, from the machine's Qt translations (the same .qm files on every platform).
find_file(ZENTROLAB_QT_RUSSIAN qtbase_ru.qm PATHS /usr/share/qt6/translations NO_DEFAULT_PATH
          NO_CMAKE_FIND_ROOT_PATH REQUIRED)
install(FILES ${ZENTROLAB_QT_RUSSIAN} DESTINATION translations)
zl_debian_origin(${ZENTROLAB_QT_RUSSIAN} qt_translations)

# --- Licences: every text the bundled parts ask for, in LICENSES\, and a notice naming them ------
# The texts come from this machine: the program's own, the ones Qt's source holds (scripts/windows.sh
# puts them with what built Qt in ZENTROLAB_QT_NOTICE), and the parts of Debian's copyright files
# of the compiler's runtime that are the runtime library exception and winpthreads' licence.
set(ZENTROLAB_QT_NOTICE "" CACHE PATH
    "Where scripts/windows.sh wrote what built Qt for Windows and its licence texts")
if(NOT EXISTS "${ZENTROLAB_QT_NOTICE}/qt.txt")
  message(FATAL_ERROR "ZENTROLAB_QT_NOTICE names no folder with qt.txt: build Qt with scripts/windows.sh")
endif()
set(licences ${gen}/LICENSES)
file(REMOVE_RECURSE ${licences})
file(COPY ${ZENTROLAB_QT_NOTICE}/LICENSES/ DESTINATION ${licences})
file(COPY ${PROJECT_SOURCE_DIR}/LICENSES/GPL-3.0-or-later.txt DESTINATION ${licences})

# Appends to the file out the text of file from the first from up to the next to.
function(zl_copy_part file from to out)
  file(READ ${file} text)
  string(FIND "${text}" "${from}" start)
  if(start EQUAL -1)
    message(FATAL_ERROR "${file} has no \"${from}\"")
  endif()
  string(SUBSTRING "${text}" ${start} -1 text)
  string(FIND "${text}" "${to}" end)
  if(end EQUAL -1)
    message(FATAL_ERROR "${file} has no \"${to}\" after \"${from}\"")
  endif()
  string(SUBSTRING "${text}" 0 ${end} part)
  string(STRIP "${part}" part)
  file(APPEND ${out} "${part}\n\n")
endfunction()
set(copyright /usr/share/doc/${gcc_runtime_package}/copyright)
zl_copy_part(${copyright} "GCC RUNTIME LIBRARY EXCEPTION" "\n\n\nlibquadmath/"
             ${licences}/GCC-exception-3.1.txt)
set(copyright /usr/share/doc/${winpthreads_package}/copyright)
set(out ${licences}/winpthreads.txt)
file(WRITE ${out} "winpthreads, from ${copyright}:\n\n")
zl_copy_part(${copyright} "Files: mingw-w64-libraries/winpthreads/*"
             "Files: mingw-w64-libraries/winstorecompat/" ${out})
zl_copy_part(${copyright} "License: expat\n Permission" "\n\n" ${out})
zl_copy_part(${copyright} "License: BSD-3-clause\n Redistribution" "\n\n" ${out})
install(DIRECTORY ${licences}/ DESTINATION LICENSES)

string(REGEX MATCH "^[0-9.]+" gcc_version ${gcc_runtime_version})
string(REGEX MATCH "^[0-9.]+" mingw_version ${winpthreads_version})
file(READ ${ZENTROLAB_QT_NOTICE}/qt.txt ZENTROLAB_QT_BUILD)
execute_process(COMMAND git describe --always --dirty --abbrev=40 WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
                OUTPUT_VARIABLE revision OUTPUT_STRIP_TRAILING_WHITESPACE)
configure_file(THIRD-PARTY-NOTICES.txt.in ${gen}/THIRD-PARTY-NOTICES.txt @ONLY)
install(FILES ${gen}/THIRD-PARTY-NOTICES.txt DESTINATION .)

# --- The zip and the installer -------------------------------------------------------------------
# The installer in Russian only: CPack's own NSIS template with NSIS's Russian as its one language,
# its few texts of its own in Russian, the custom page for PATH (never shown here) gone, the
# vendor's registry key removed with the program's, and a 64-bit Unicode installer.
file(READ ${CMAKE_ROOT}/Modules/Internal/CPack/NSIS.template.in template)
# Replaces in template the text old with new, failing unless old stands there count times: a CMake
# whose template changed is noticed here.
function(zl_template_replace count old new)
  string(REPLACE "${old}" "" without "${template}")
  string(LENGTH "${template}" with_length)
  string(LENGTH "${without}" without_length)
  string(LENGTH "${old}" old_length)
  math(EXPR found "(${with_length} - ${without_length}) / ${old_length}")
  if(NOT found EQUAL ${count})
    message(FATAL_ERROR "CPack's NSIS template has \"${old}\" ${found} times, not ${count}")
  endif()
  string(REPLACE "${old}" "${new}" template "${template}")
  set(template "${template}" PARENT_SCOPE)
endfunction()
string(REGEX REPLACE "  !insertmacro MUI_LANGUAGE \"[A-Za-z]+\"\n" "" template "${template}")
zl_template_replace(1
  "!insertmacro MUI_LANGUAGE \"English\" ;first language is the default language\n"
  "!insertmacro MUI_LANGUAGE \"Russian\"\n")
zl_template_replace(1 "; CPack install script designed for a nmake build\n" "Target amd64-unicode\n")
zl_template_replace(1 "  Page custom InstallOptionsPage\n" "")
zl_template_replace(1 "\"Install Options\" \"Choose options for installing @CPACK_NSIS_PACKAGE_NAME@\""
  "\"Параметры установки\" \"Выберите параметры установки @CPACK_NSIS_PACKAGE_NAME@\"")
zl_template_replace(1 "\"@CPACK_NSIS_PACKAGE_NAME@ is already installed. $\\n$\\nDo you want to uninstall the old version before installing the new one?\""
  "\"Программа @CPACK_NSIS_PACKAGE_NAME@ уже установлена.$\\n$\\nУдалить прежнюю версию перед установкой новой?\"")
zl_template_replace(1 "\"Uninstall failed.\"" "\"Не удалось удалить прежнюю версию.\"")
zl_template_replace(1 "DetailPrint \"Set install registry entry: '$1' to '$0'\""
  "DetailPrint \"Запись в реестре: $1 = $0\"")
set(vendor_key "DeleteRegKey /ifempty SHCTX \"Software\\@CPACK_PACKAGE_VENDOR@")
zl_template_replace(1 "${vendor_key}\\@CPACK_PACKAGE_INSTALL_REGISTRY_KEY@\"\n"
  "${vendor_key}\\@CPACK_PACKAGE_INSTALL_REGISTRY_KEY@\"\n  ${vendor_key}\"\n")
# The uninstaller's Start-menu entry.
zl_template_replace(3 "Uninstall.lnk" "Удалить Zentrolab.lnk")
file(WRITE ${gen}/nsis/NSIS.template.in "${template}")
set(CPACK_MODULE_PATH ${gen}/nsis)

set(CPACK_GENERATOR ZIP NSIS)
set(CPACK_PACKAGE_FILE_NAME zentrolab-${PROJECT_VERSION}-win64)
set(CPACK_PACKAGE_INSTALL_DIRECTORY Zentrolab)
set(CPACK_PACKAGE_EXECUTABLES zentrolab Zentrolab)  # the Start-menu entry
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSES/GPL-3.0-or-later.txt)
# Under the 64-bit Program Files; "Programs and Features" shows the name, version, vendor and icon.
set(CPACK_NSIS_INSTALL_ROOT "$PROGRAMFILES64")
set(CPACK_NSIS_PACKAGE_NAME "Zentrolab ${PROJECT_VERSION}")
set(CPACK_NSIS_DISPLAY_NAME Zentrolab)
set(CPACK_NSIS_INSTALLED_ICON_NAME zentrolab.exe)
set(CPACK_NSIS_MUI_ICON ${gen}/zentrolab.ico)
set(CPACK_NSIS_MUI_UNIICON ${gen}/zentrolab.ico)
set(CPACK_NSIS_ENABLE_UNINSTALL_BEFORE_INSTALL ON)
set(CPACK_NSIS_EXECUTABLES_DIRECTORY .)
set(CPACK_NSIS_MUI_FINISHPAGE_RUN zentrolab.exe)
# The page that copies the files waits for "Далее" (and the uninstaller's for "Закрыть"): what was
# done stays readable.
set(CPACK_NSIS_DEFINES "!define MUI_FINISHPAGE_NOAUTOCLOSE\n!define MUI_UNFINISHPAGE_NOAUTOCLOSE")
set(CPACK_STRIP_FILES ON)
include(CPack)
