# SPDX-FileCopyrightText: 2026 The Velmora developers
# SPDX-License-Identifier: MIT
# velmora_e2e(MODULE [TIMEOUT seconds] [SHARDS n] [NAME name] [ARGS pytest arguments...]): the
# module tests/e2e/test_MODULE.py of the end-to-end harness (harness.py) as one CTest test, NAME
# (e2e_MODULE by default), or as SHARDS tests, NAME_0 ..., each running every Nth case. Each case
# has an X server or compositor of its own, so that `ctest -j` runs them side by side. A module
# whose every case is skipped, as when a tool is missing, ends with status 77: CTest reports it as
# skipped, and pytest's summary names what is missing.
#
# The modules test_windows_*.py are the Windows build's, the others the Linux build's. When the
# directory that includes this file is done, every module of its build must have been made a
# test: one that was not fails the configure, instead of never running.
set(VELMORA_E2E_PYTHON /usr/bin/python3 CACHE FILEPATH
    "The Python the end-to-end tests run with: the system's, which has pytest, pyatspi and python-xlib")

function(velmora_e2e module)
    cmake_parse_arguments(PARSE_ARGV 1 e2e "" "TIMEOUT;SHARDS;NAME" "ARGS")
    # Above the harness's own deadlines summed over a module's cases, so that a case that
    # waits in vain fails with what it saw (and the program's threads), not a CTest timeout.
    if(NOT e2e_TIMEOUT)
        set(e2e_TIMEOUT 300)
    endif()
    if(NOT e2e_NAME)
        set(e2e_NAME e2e_${module})
    endif()
    set(file ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/test_${module}.py)
    if(NOT EXISTS ${file})
        message(FATAL_ERROR "velmora_e2e(${module}): no module ${file}")
    endif()
    set_property(GLOBAL APPEND PROPERTY VELMORA_E2E_MODULES ${module})
    set(command ${VELMORA_E2E_PYTHON} ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/harness.py ${file} ${e2e_ARGS})
    set(names ${e2e_NAME})
    if(e2e_SHARDS)
        set(names)
        math(EXPR last "${e2e_SHARDS} - 1")
        foreach(shard RANGE ${last})
            list(APPEND names ${e2e_NAME}_${shard})
            add_test(NAME ${e2e_NAME}_${shard} COMMAND ${command} --shard ${shard}/${e2e_SHARDS})
        endforeach()
    else()
        add_test(NAME ${names} COMMAND ${command})
    endif()
    # Seconds each rather than the window tests' fractions: started before them.
    set_tests_properties(${names} PROPERTIES TIMEOUT ${e2e_TIMEOUT} SKIP_RETURN_CODE 77 COST 10
        ENVIRONMENT "PYTHONDONTWRITEBYTECODE=1")
endfunction()

function(velmora_e2e_all_made)
    file(GLOB modules RELATIVE ${CMAKE_CURRENT_FUNCTION_LIST_DIR} CONFIGURE_DEPENDS
        ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/test_*.py)
    list(TRANSFORM modules REPLACE "^test_(.*)\\.py$" "\\1")
    if(WIN32)
        list(FILTER modules INCLUDE REGEX "^windows_")
    else()
        list(FILTER modules EXCLUDE REGEX "^windows_")
    endif()
    get_property(made GLOBAL PROPERTY VELMORA_E2E_MODULES)
    list(REMOVE_ITEM modules ${made})
    if(modules)
        list(TRANSFORM modules PREPEND "test_")
        message(FATAL_ERROR "end-to-end modules made no test, add a velmora_e2e() for each: ${modules}")
    endif()
endfunction()
cmake_language(DEFER CALL velmora_e2e_all_made)
