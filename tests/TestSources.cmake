# SPDX-FileCopyrightText: 2026 The Velmora developers
# SPDX-License-Identifier: MIT
# The test programs built both for Linux (tests/CMakeLists.txt) and for Windows
# (tests/windows/CMakeLists.txt), named once for both.

# The core's tests (GoogleTest) and the vectors their oracle reads.
set(velmora_settle_test_sources
    ${CMAKE_CURRENT_LIST_DIR}/settle/ExtendedOracleTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/settle/IntegerConversionTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/settle/PayoutTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/settle/SettlementTest.cpp
)
set(velmora_extended_vectors ${CMAKE_CURRENT_LIST_DIR}/settle/extended_vectors.txt)

# The window tests (Qt Test, offscreen), one program of one source each in
# tests/sheet/, with the fixture every one of them includes. A test's CTest
# name on Linux is its source's in lower case: SettlementWindowTest.cpp is
# settlement_window_tests.
set(velmora_window_tests SheetTest SettlementWindowTest OverlayTest KeyboardTest PressBurstTest FontTest TextColourTest
    MessageBoxesTest FitTest LayoutTest AboutLinkTest SettlementExportTest)
set(velmora_window_test_fixture ${CMAKE_CURRENT_LIST_DIR}/sheet/SheetFixture.h)
set(velmora_window_test_screen ${CMAKE_CURRENT_LIST_DIR}/sheet/screen-1280x1024.json)
# Those that read no glyph, which run with Qt for Windows as well: Qt's
# offscreen platform on Windows finds no font at all.
set(velmora_window_tests_on_windows SettlementWindowTest OverlayTest MessageBoxesTest KeyboardTest FitTest AboutLinkTest)

function(velmora_window_test_name source out)
    string(REGEX REPLACE "Test$" "" name ${source})
    string(REGEX REPLACE "([a-z])([A-Z])" "\\1_\\2" name ${name})
    string(TOLOWER ${name} name)
    set(${out} ${name}_tests PARENT_SCOPE)
endfunction()
