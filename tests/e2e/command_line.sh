#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Velmora developers
# SPDX-License-Identifier: MIT
# The command line, with no desktop at all, so that any attempt to open the window fails:
# the help and the version are answered on standard output with status 0 in each of their
# spellings, also among Qt's own options, without a platform plugin (--help-all so lists only Qt's
# general options, not those of its GUI application object); anything else is left to Qt as before, so the
# program goes on to its start and finds no desktop.
# Usage: command_line.sh VELMORA VERSION
set -uo pipefail
velmora=$1 version=$2
failures=0
# Without a runtime directory either, of which Qt warns, but not in the answers.
bare=(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM -u XDG_RUNTIME_DIR)
usage="Usage: $velmora [options]"
no_desktop='velmora needs a graphical desktop'

# arguments | expected status | what standard output holds ("=TEXT": exactly; "~TEXT": a line
# that is exactly TEXT; "-": nothing) | what standard error starts with ("-": nothing)
cases=(
    "--help|0|~$usage|-"
    "-h|0|~$usage|-"
    "-help|0|~$usage|-"
    "--help|0|~  -v, --version  Displays version information.|-"
    "--help-all|0|~$usage|-"
    "--version|0|=velmora $version|-"
    "-v|0|=velmora $version|-"
    "-version|0|=velmora $version|-"
    "-platform xcb --version|0|=velmora $version|-"
    "-style Fusion -platform wayland -h|0|~$usage|-"
    "--version --help|0|=velmora $version|-"
    "-reverse|1|-|$no_desktop"
    "-vast|1|-|$no_desktop"
    "--foo|1|-|$no_desktop"
    "unknown.file|1|-|$no_desktop"
)

err_file=$(mktemp)
trap 'rm -f "$err_file"' EXIT
for case in "${cases[@]}"; do
    IFS='|' read -r args want_status want_out want_err <<<"$case"
    read -ra argv <<<"$args"
    out=$(ulimit -c 0; "${bare[@]}" "$velmora" "${argv[@]}" 2>"$err_file")
    status=$?
    err=$(cat "$err_file")
    problems=()
    [[ $status == "$want_status" ]] || problems+=("status $status, not $want_status")
    case $want_out in
    -) [[ -z $out ]] || problems+=("standard output is not empty") ;;
    =*) [[ $out == "${want_out#=}" ]] || problems+=("standard output is not exactly '${want_out#=}'") ;;
    ~*) grep -qxF -- "${want_out#\~}" <<<"$out" || problems+=("no line '${want_out#\~}' on standard output") ;;
    esac
    if [[ $want_err == - ]]; then
        [[ -z $err ]] || problems+=("standard error is not empty")
    else
        [[ $err == "$want_err"* ]] || problems+=("standard error does not start with '$want_err'")
    fi
    if ((${#problems[@]})); then
        echo "FAIL velmora $args: ${problems[*]}"
        printf '%s\n' "$out" | sed 's/^/    out: /'
        printf '%s\n' "$err" | sed 's/^/    err: /'
        failures=$((failures + 1))
    else
        echo "ok   velmora $args"
    fi
done
exit $((failures > 0))
