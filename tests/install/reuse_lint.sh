#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Velmora developers
# SPDX-License-Identifier: MIT
# Every file of the source tree names its copyright and licence, in a header or in .reuse/dep5,
# and LICENSES/ holds the text of every licence named, and no other (reuse lint). Exits 77,
# which CTest reports as skipped, where reuse is not installed.
# Usage: reuse_lint.sh SOURCE_DIR
set -uo pipefail
command -v reuse >/dev/null || { echo "SKIPPED: reuse is not installed"; exit 77; }
cd "$1" && reuse lint
