# SPDX-FileCopyrightText: 2026 The Velmora developers
# SPDX-License-Identifier: MIT
# Read by cpack before it makes a package. Where the builder sets no
# SOURCE_DATE_EPOCH, the times in the package are those of the last commit or,
# outside a git checkout of its own (a source tarball), of the changelog's
# newest entry: the same sources make the same package whenever they are packed.
if(NOT DEFINED ENV{SOURCE_DATE_EPOCH})
    execute_process(COMMAND git rev-parse --show-prefix WORKING_DIRECTORY "${CPACK_VELMORA_SOURCE_DIR}"
        RESULT_VARIABLE not_git OUTPUT_VARIABLE prefix OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
    if(NOT not_git AND prefix STREQUAL "")
        execute_process(COMMAND git log -1 --format=%ct WORKING_DIRECTORY "${CPACK_VELMORA_SOURCE_DIR}"
            OUTPUT_VARIABLE epoch OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
    else()
        execute_process(COMMAND dpkg-parsechangelog -l "${CPACK_VELMORA_CHANGELOG}" -STimestamp
            OUTPUT_VARIABLE epoch OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
    endif()
    set(ENV{SOURCE_DATE_EPOCH} "${epoch}")
endif()
