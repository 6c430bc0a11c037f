# SPDX-FileCopyrightText: 2026 The Velmora developers
# SPDX-License-Identifier: MIT
# What a Windows user gets: velmora.exe and everything it loads in one folder
# (Windows finds DLLs beside the program), packed as an NSIS installer and as a
# portable ZIP. Included by packaging/ before CPack.

# The compiler's run-time DLLs, from where the compiler keeps them: the C++
# library, the unwinder, the threads and the stack protector's helpers.
set(mingw_runtime)
foreach(dll libstdc++-6.dll libgcc_s_seh-1.dll libwinpthread-1.dll libssp-0.dll)
    execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=${dll}
        OUTPUT_VARIABLE path OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
    if(NOT IS_ABSOLUTE "${path}")
        message(FATAL_ERROR "${CMAKE_CXX_COMPILER} has no ${dll}")
    endif()
    list(APPEND mingw_runtime ${path})
endforeach()
install(FILES ${mingw_runtime} $<TARGET_FILE:Qt6::Core> $<TARGET_FILE:Qt6::Gui> $<TARGET_FILE:Qt6::Widgets>
    DESTINATION .)
# The platform, the native style (Qt builds it as a plugin) and the About picture's JPEG reader.
install(FILES $<TARGET_FILE:Qt6::QWindowsIntegrationPlugin> DESTINATION platforms)
install(FILES $<TARGET_FILE:Qt6::QWindowsVistaStylePlugin> DESTINATION styles)
install(FILES $<TARGET_FILE:Qt6::QJpegPlugin> DESTINATION imageformats)

# Qt's own texts (the boxes' buttons) in every language Debian translates them
# to, found through qt.conf beside the program: of each file only the contexts
# the program shows (qt-translation-contexts.txt), a sixth of its size.
file(GLOB qt_translations /usr/share/qt6/translations/qtbase_*.qm)
if(NOT qt_translations)
    message(FATAL_ERROR "No qtbase_*.qm in /usr/share/qt6/translations (Debian's qt6-translations-l10n)")
endif()
find_program(VELMORA_LCONVERT lconvert PATHS /usr/lib/qt6/bin NO_DEFAULT_PATH REQUIRED)
find_package(Python3 REQUIRED COMPONENTS Interpreter)
set(cut_translations)
foreach(qm IN LISTS qt_translations)
    get_filename_component(name ${qm} NAME)
    list(APPEND cut_translations ${PROJECT_BINARY_DIR}/translations/${name})
endforeach()
set(VELMORA_QT_CONTEXTS ${CMAKE_CURRENT_LIST_DIR}/qt-translation-contexts.txt)
set(VELMORA_QT_CONTEXTS ${VELMORA_QT_CONTEXTS} PARENT_SCOPE) # for the texts test
add_custom_command(OUTPUT ${cut_translations}
    COMMAND Python3::Interpreter ${CMAKE_CURRENT_LIST_DIR}/cut_qt_translations.py ${VELMORA_LCONVERT}
        ${VELMORA_QT_CONTEXTS} ${PROJECT_BINARY_DIR}/translations ${qt_translations}
    DEPENDS ${CMAKE_CURRENT_LIST_DIR}/cut_qt_translations.py ${VELMORA_QT_CONTEXTS} ${qt_translations}
    COMMENT "Cutting Qt's translations to the contexts the program shows" VERBATIM)
add_custom_target(qt_translations ALL DEPENDS ${cut_translations})
install(FILES ${cut_translations} DESTINATION translations)
file(WRITE ${PROJECT_BINARY_DIR}/qt.conf "[Paths]\nPrefix = .\nPlugins = .\nTranslations = translations\n")
install(FILES ${PROJECT_BINARY_DIR}/qt.conf DESTINATION .)

# Windows has no DejaVu Sans Condensed: its regular and bold faces go with the
# program, with their licence (Bitstream Vera's terms, which allow bundling
# the unmodified fonts with software).
set(dejavu /usr/share/fonts/truetype/dejavu)
foreach(face DejaVuSansCondensed.ttf DejaVuSansCondensed-Bold.ttf)
    if(NOT EXISTS ${dejavu}/${face})
        message(FATAL_ERROR "${dejavu}/${face} is missing (Debian's fonts-dejavu-extra)")
    endif()
    install(FILES ${dejavu}/${face} DESTINATION fonts)
endforeach()
install(FILES /usr/share/doc/fonts-dejavu-core/copyright DESTINATION fonts RENAME LICENSE-DejaVu.txt)
install(FILES ${PROJECT_SOURCE_DIR}/LICENSES/MIT.txt DESTINATION . RENAME LICENSE.txt)
# A stripped install (the packages) strips the DLLs too: without it the C++
# library alone is 24 MB of symbols and debug information.
install(CODE "if(CMAKE_INSTALL_DO_STRIP)
    file(GLOB_RECURSE dlls \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/*.dll\")
    foreach(dll IN LISTS dlls)
        execute_process(COMMAND \"${CMAKE_STRIP}\" --strip-unneeded \"\${dll}\" COMMAND_ERROR_IS_FATAL ANY)
    endforeach()
endif()")

set(CPACK_GENERATOR NSIS ZIP)
# One solid LZMA stream: the files compress together, 0.9 MB less than each on its own.
set(CPACK_NSIS_COMPRESSOR "/SOLID lzma")
set(VELMORA_WINDOWS_PACKAGE velmora-${PROJECT_VERSION}-windows-x86_64)
set(VELMORA_WINDOWS_PACKAGE ${VELMORA_WINDOWS_PACKAGE} PARENT_SCOPE) # for the installer test
set(CPACK_PACKAGE_FILE_NAME ${VELMORA_WINDOWS_PACKAGE})
set(CPACK_PACKAGE_INSTALL_DIRECTORY Velmora)
# A 64-bit installer for the 64-bit program: it runs where the program runs (also on a 64-bit-only
# Wine) and installs into the native program folder and registry.
set(CPACK_NSIS_INSTALL_ROOT "$PROGRAMFILES64")
set(CPACK_PACKAGE_INSTALL_REGISTRY_KEY Velmora)
# The project's own steps (installer.nsh.in, which names the key) come in at the top of CPack's
# script, after the 64-bit target.
configure_file(${CMAKE_CURRENT_LIST_DIR}/installer.nsh.in ${PROJECT_BINARY_DIR}/installer.nsh @ONLY)
set(CPACK_NSIS_DEFINES "Target amd64-unicode\n!include '${PROJECT_BINARY_DIR}/installer.nsh'")
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSES/MIT.txt)
# One Start-menu entry, "Velmora", with the icon the program carries.
set(CPACK_PACKAGE_EXECUTABLES velmora Velmora)
set(CPACK_NSIS_EXECUTABLES_DIRECTORY .)
set(CPACK_NSIS_INSTALLED_ICON_NAME velmora.exe)
set(CPACK_NSIS_DISPLAY_NAME Velmora)
set(CPACK_NSIS_PACKAGE_NAME Velmora)
set(CPACK_NSIS_MUI_ICON ${VELMORA_ICO})
set(CPACK_NSIS_MUI_UNIICON ${VELMORA_ICO})
# The wizard in the program's own dress (its name below every page: installer.nsh.in), the emblem
# in the side picture of the first and last pages and in the header of the others (drawn by
# tools/draw).
set(CPACK_NSIS_MUI_WELCOMEFINISHPAGE_BITMAP ${PROJECT_SOURCE_DIR}/resources/installer/wizard-side.bmp)
set(CPACK_NSIS_MUI_UNWELCOMEFINISHPAGE_BITMAP ${PROJECT_SOURCE_DIR}/resources/installer/wizard-side.bmp)
set(CPACK_NSIS_MUI_HEADERIMAGE ${PROJECT_SOURCE_DIR}/resources/installer/wizard-header.bmp)
# The finish page names no step after the wizard's title ("Установка Velmora", not "Установка
# Velmora " with the blank that the page's own caption adds): CPack's hook just before that page.
set(CPACK_NSIS_INSTALLER_FINISH_TITLE_CODE "!define MUI_PAGE_CUSTOMFUNCTION_SHOW VelmoraFinishShown")
set(CPACK_NSIS_URL_INFO_ABOUT ${PROJECT_HOMEPAGE_URL})
# Installing again writes over the installed files: nothing is removed first, and the running
# program is closed before any file is written (or removed, by the uninstaller).
set(CPACK_NSIS_EXTRA_PREINSTALL_COMMANDS "Call VelmoraClosed")
set(CPACK_NSIS_EXTRA_INSTALL_COMMANDS "Call VelmoraRegister")
# The finish page offers to start the program ("Запустить Velmora"), as the user (installer.nsh.in).
set(CPACK_NSIS_MUI_FINISHPAGE_RUN velmora.exe)
# CPack's uninstaller removes the program's registry key but leaves the vendor's key above it,
# empty: both go here, before CPack's own removal (which the shortcuts do not need: the
# uninstaller has read their folder already), after the steps of installer.nsh.in: the removal
# that a copy of the uninstaller finishes when the uninstaller ran in place, the running program
# closed, the folders that the install made read.
set(CPACK_NSIS_EXTRA_UNINSTALL_COMMANDS "
  Call un.VelmoraAfterInPlace
  Call un.VelmoraClosed
  Call un.VelmoraBeforeRemoval
  DeleteRegKey SHCTX 'Software\\\\${CPACK_PACKAGE_VENDOR}\\\\${CPACK_PACKAGE_INSTALL_REGISTRY_KEY}'
  DeleteRegKey /ifempty SHCTX 'Software\\\\${CPACK_PACKAGE_VENDOR}'")
