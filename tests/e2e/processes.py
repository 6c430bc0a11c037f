# SPDX-FileCopyrightText: 2026 The Velmora developers
# SPDX-License-Identifier: MIT

"""The programs a test starts: their output kept in files, each ended with its fixture."""
import os
import shutil
import signal
import subprocess
from pathlib import Path

import pytest


class Process:
    """A program the test started; its output goes to files, read as .stdout and .stderr."""

    def __init__(self, argv, env, folder, name, cwd=None):
        self.folder = Path(folder)
        self.out_path = self.folder / f"{name}.out"
        self.err_path = self.folder / f"{name}.err"
        with open(self.out_path, "wb") as out, open(self.err_path, "wb") as err:
            self.popen = subprocess.Popen([str(a) for a in argv], env=env, cwd=cwd, stdin=subprocess.DEVNULL,
                                          stdout=out, stderr=err, start_new_session=True)
        self.pid = self.popen.pid

    @property
    def stdout(self):
        return self.out_path.read_text(errors="replace")

    @property
    def stderr(self):
        return self.err_path.read_text(errors="replace")

    def running(self):
        return self.popen.poll() is None

    def wait(self, timeout=10.0, what="the program did not end"):
        """The exit status; fails the test when the process is still running at the deadline."""
        try:
            return self.popen.wait(timeout)
        except subprocess.TimeoutExpired:
            pass
        pytest.fail(f"{what} within {timeout:g} s; it said:\n{self.stderr}", pytrace=False)

    def stop(self):
        if self.running():
            try:
                os.killpg(self.pid, signal.SIGKILL)
            except ProcessLookupError:
                pass
        self.popen.wait()


def stacks(process):
    """Where a running process's threads are (gdb, where installed): for a failure's message."""
    if process is None or not process.running() or shutil.which("gdb") is None:
        return ""
    status, out, _ = run(["gdb", "-batch", "-p", str(process.pid), "-ex", "thread apply all bt 30"], timeout=60)
    return "\nits threads:\n" + "\n".join(line for line in out.splitlines() if line.startswith(("#", "Thread")))


class Processes:
    """Every process a fixture starts, ended when the fixture ends, last started first."""

    def __init__(self, folder):
        self.folder = Path(folder)
        self.started = []

    def start(self, argv, env, name=None, cwd=None):
        name = name or f"{len(self.started)}-{Path(str(argv[0])).name}"
        process = Process(argv, env, self.folder, name, cwd)
        self.started.append(process)
        return process

    def stop(self):
        for process in reversed(self.started):
            process.stop()


def run(argv, env=None, timeout=60, cwd=None):
    """Runs a command to its end: (status, stdout, stderr) as text."""
    done = subprocess.run([str(a) for a in argv], env=env, cwd=cwd, capture_output=True, timeout=timeout,
                          stdin=subprocess.DEVNULL)
    return done.returncode, done.stdout.decode(errors="replace"), done.stderr.decode(errors="replace")


class BrowserStandIn:
    """An xdg-open that writes down the addresses it is asked to open, in a folder of its own
    to put first on a program's PATH."""

    def __init__(self, folder):
        self.folder = Path(folder) / "browser"
        self.folder.mkdir(exist_ok=True)
        self.log = self.folder / "opened"
        opener = self.folder / "xdg-open"
        opener.write_text(f'#!/bin/sh\necho "$1" >>"{self.log}"\n')
        opener.chmod(0o755)

    def opened(self):
        """The addresses opened so far, in order."""
        return self.log.read_text().split() if self.log.exists() else []
