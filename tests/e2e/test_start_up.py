# SPDX-FileCopyrightText: 2026 The Velmora developers
# SPDX-License-Identifier: MIT

"""The program's start in many environments, each with the line and status it must give.
Without a reachable desktop it says so in one line on standard error and exits with status 1,
without Qt's abort; a platform Qt has no plugin for is named in one line, not taken for a
missing desktop; a platform named and reachable still starts, and Qt's messages of its start
still reach standard error. The help and the version are answered on standard output with
status 0 in each of their spellings (the version where both are asked, as Qt answers them), also
among Qt's own options, with no desktop and no platform plugin at all (so --help-all cannot list
the options of Qt's GUI application object); anything else is left to Qt, so the program goes on
to its start."""
import os
import resource
import shutil
import subprocess
from pathlib import Path

import pytest

from processes import Process
from waiting import require, require_file, wait_for
from xsession import display_numbers

NO_DESKTOP = "velmora needs a graphical desktop"
USAGE = "Usage: {velmora} [options]"
VERSION = "velmora {version}"


def not_installed(plugin):
    return f'velmora: the Qt platform plugin "{plugin}" is not installed'


# What standard output or error must hold: (how, text), the text naming {velmora} and {version}.
NOTHING = ("nothing", "")


def exactly(line):
    return ("exactly", line)


def a_line(line):
    return ("a line", line)


def one_line_from(start):
    return ("one line starting", start)


def from_(start):
    return ("a start", start)


def holding(part):
    return ("holding", part)


def meets(expectation, text):
    how, want = expectation
    return {"nothing": lambda: text == "",
            "exactly": lambda: text.rstrip("\n") == want,
            "a line": lambda: want in text.splitlines(),
            "one line starting": lambda: len(text.splitlines()) == 1 and text.startswith(want),
            "a start": lambda: text.startswith(want),
            "holding": lambda: want in text}[how]()


RUNS = "runs"  # the program is still running once Qt's held messages are passed on
WINDOW = "window"  # its window comes up on the X server

# name, the environment's changes (None: unset), arguments, with an X desktop (Xvfb and openbox),
# with a copy of the program that finds no Wayland plugin, the status (or RUNS, WINDOW), standard
# output, standard error
CASES = [
    # The help and the version, with no desktop (and no runtime folder, of which Qt warns).
    ("--help", {}, ["--help"], False, False, 0, a_line(USAGE), NOTHING),
    ("-h", {}, ["-h"], False, False, 0, a_line(USAGE), NOTHING),
    ("-help", {}, ["-help"], False, False, 0, a_line(USAGE), NOTHING),
    ("--help names -v", {}, ["--help"], False, False, 0, a_line("  -v, --version  Displays version information."),
     NOTHING),
    ("--help-all", {}, ["--help-all"], False, False, 0, a_line(USAGE), NOTHING),
    ("--version", {}, ["--version"], False, False, 0, exactly(VERSION), NOTHING),
    ("-v", {}, ["-v"], False, False, 0, exactly(VERSION), NOTHING),
    ("-version", {}, ["-version"], False, False, 0, exactly(VERSION), NOTHING),
    ("-platform xcb --version", {}, ["-platform", "xcb", "--version"], False, False, 0, exactly(VERSION), NOTHING),
    ("-style Fusion -platform wayland -h", {}, ["-style", "Fusion", "-platform", "wayland", "-h"], False, False, 0,
     a_line(USAGE), NOTHING),
    ("--version --help", {}, ["--version", "--help"], False, False, 0, exactly(VERSION), NOTHING),
    ("--help --version", {}, ["--help", "--version"], False, False, 0, exactly(VERSION), NOTHING),
    # Anything else goes on to the start, which finds no desktop.
    ("-reverse", {}, ["-reverse"], False, False, 1, NOTHING, from_(NO_DESKTOP)),
    ("-vast", {}, ["-vast"], False, False, 1, NOTHING, from_(NO_DESKTOP)),
    ("--foo", {}, ["--foo"], False, False, 1, NOTHING, from_(NO_DESKTOP)),
    ("unknown.file", {}, ["unknown.file"], False, False, 1, NOTHING, from_(NO_DESKTOP)),
    # No desktop reachable: one line, status 1.
    ("nothing named", {}, [], False, False, 1, NOTHING, one_line_from(NO_DESKTOP)),
    ("unreachable DISPLAY", {"DISPLAY": "{absent}"}, [], False, False, 1, NOTHING, one_line_from(NO_DESKTOP)),
    ("QT_QPA_PLATFORM=xcb without DISPLAY", {"QT_QPA_PLATFORM": "xcb"}, [], False, False, 1, NOTHING,
     one_line_from(NO_DESKTOP)),
    ("-platform xcb without DISPLAY", {}, ["-platform", "xcb"], False, False, 1, NOTHING, one_line_from(NO_DESKTOP)),
    ("QT_QPA_PLATFORM=wayland without WAYLAND_DISPLAY", {"QT_QPA_PLATFORM": "wayland", "XDG_RUNTIME_DIR": "{runtime}"},
     [], False, False, 1, NOTHING, one_line_from(NO_DESKTOP)),
    # A platform that starts: Qt's warning about a style that does not exist, made while the
    # application object is built, is held, then passed on.
    ("QT_QPA_PLATFORM=offscreen", {"QT_QPA_PLATFORM": "offscreen"}, ["-style", "none"], False, False, RUNS,
     NOTHING, holding("invalid style override 'none'")),
    ("-platform offscreen", {}, ["-platform", "offscreen", "-style", "none"], False, False, RUNS, NOTHING,
     holding("invalid style override 'none'")),
    # With a desktop, a platform without a plugin: a misspelt one, and Wayland not installed.
    ("QT_QPA_PLATFORM=bogus", {"QT_QPA_PLATFORM": "bogus"}, [], True, False, 1, NOTHING,
     one_line_from(not_installed("bogus"))),
    ("-platform bogus", {}, ["-platform", "bogus"], True, False, 1, NOTHING, one_line_from(not_installed("bogus"))),
    ("QT_QPA_PLATFORM=wayland without the plugin",
     {"QT_QPA_PLATFORM": "wayland", "WAYLAND_DISPLAY": "wayland-0", "XDG_RUNTIME_DIR": "{runtime}"}, [], True, True, 1,
     NOTHING, one_line_from(not_installed("wayland"))),
    # Qt tries Wayland first in a Wayland session, then X11.
    ("a Wayland session without the plugin",
     {"XDG_SESSION_TYPE": "wayland", "WAYLAND_DISPLAY": "wayland-0", "XDG_RUNTIME_DIR": "{runtime}"}, [], True, True,
     WINDOW, NOTHING, None),
]


def absent_display():
    """A display number nobody serves, and none of the X sessions' own (VELMORA_DISPLAYS) that
    one of them might take meanwhile."""
    own = display_numbers() or range(0)
    for n in range(200, 1000):
        if n not in own and not Path(f"/tmp/.X11-unix/X{n}").exists() and not Path(f"/tmp/.X{n}-lock").exists():
            return f":{n}"
    pytest.skip("no free display number in 200 ... 999")


def without_wayland(velmora, folder):
    """A copy of the program that finds only the X11 and offscreen platform plugins, as on a
    system without Qt's Wayland plugin."""
    require("qtpaths6")
    plugins = subprocess.run(["qtpaths6", "--query", "QT_INSTALL_PLUGINS"], capture_output=True, text=True).stdout.strip()
    platforms = folder / "bin" / "plugins" / "platforms"
    platforms.mkdir(parents=True)
    for plugin in ("libqxcb.so", "libqoffscreen.so"):
        (platforms / plugin).symlink_to(Path(plugins) / "platforms" / plugin)
    (folder / "bin" / "qt.conf").write_text("[Paths]\nPlugins = plugins\n")
    return shutil.copy(velmora, folder / "bin" / "velmora")


def no_core():
    resource.setrlimit(resource.RLIMIT_CORE, (0, 0))


@pytest.mark.parametrize("name, changes, args, desktop, no_wayland, status, out, err", CASES, ids=[c[0] for c in CASES])
def test_start(request, velmora, given, tmp_path, name, changes, args, desktop, no_wayland, status, out, err):
    runtime = tmp_path / "runtime"
    runtime.mkdir(mode=0o700)
    fill = {"absent": absent_display() if "{absent}" in changes.values() else "", "runtime": runtime}
    if desktop:
        x11 = request.getfixturevalue("x11")
        env = dict(x11.env)
    else:
        env = {k: v for k, v in os.environ.items()
               if k not in ("DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "XDG_RUNTIME_DIR", "XDG_SESSION_TYPE")}
    env |= {k: v.format(**fill) for k, v in changes.items()}
    program = without_wayland(velmora, tmp_path) if no_wayland else velmora
    if changes.get("QT_QPA_PLATFORM") == "wayland" and not no_wayland:
        # Without Qt's Wayland plugin the start names it instead of the missing desktop.
        require_file(given("wayland_plugin"), "Qt's Wayland platform plugin (qt6-wayland)")
    texts = {"velmora": program, "version": given("velmora_version") if "{version}" in out[1] else ""}
    out = (out[0], out[1].format(**texts))
    err = (err[0], err[1].format(**texts)) if err else None

    if status in (RUNS, WINDOW):
        process = Process([program, *args], env, tmp_path, "velmora")
        try:
            if status == WINDOW:
                x11.window(process, name=None)
            else:
                wait_for(lambda: not process.running(), 3.0)
                assert process.running(), f"ended with status {process.popen.returncode} instead of running"
        finally:
            process.stop()
        stdout, stderr = process.stdout, process.stderr
    else:
        done = subprocess.run([program, *args], env=env, capture_output=True, preexec_fn=no_core, timeout=30)
        assert done.returncode == status, f"status {done.returncode}, not {status}: {done.stderr.decode()}"
        stdout, stderr = done.stdout.decode(errors="replace"), done.stderr.decode(errors="replace")
    assert meets(out, stdout), f"standard output is not {out[0]} {out[1]!r}:\n{stdout}"
    if err is not None:
        assert meets(err, stderr), f"standard error is not {err[0]} {err[1]!r}:\n{stderr}"
