# SPDX-FileCopyrightText: 2026 The Velmora developers
# SPDX-License-Identifier: MIT

"""Wayland: a headless weston, its scene and its screenshots."""
import os
import re
import tempfile
from pathlib import Path

import pytest

from processes import Processes, run
from waiting import require, wait_for


class Weston:
    """A headless weston (software rendering) with a socket and a runtime folder of its own, its
    output `screen` in weston's own pixels at an output scale (weston's pixels are that many
    screen pixels); ready once its desktop shell's panel is up, as a client placed before that
    is placed as if there were none."""

    def __init__(self, folder, screen="1280x1024", scale="1"):
        require("weston", "weston-screenshooter", "weston-debug")
        self.folder = Path(folder)
        self.runtime = self.folder / "wayland"
        self.runtime.mkdir(mode=0o700, exist_ok=True)
        self.env = dict(os.environ, XDG_RUNTIME_DIR=str(self.runtime), WAYLAND_DISPLAY="velmora-wayland",
                        QT_QPA_PLATFORM="wayland")
        self.env.pop("DISPLAY", None)
        self.processes = Processes(self.folder)
        width, height = screen.split("x")
        # --debug lets weston-screenshooter take screenshots and weston-debug read the scene.
        self.weston = self.processes.start(
            ["weston", "--backend=headless-backend.so", "--use-pixman", f"--width={width}", f"--height={height}",
             f"--scale={scale}", "--socket=velmora-wayland", "--idle-time=0", "--debug", "--no-config",
             f"--log={self.runtime}/weston.log"], self.env, name="weston")
        socket = self.runtime / "velmora-wayland"
        if not wait_for(lambda: socket.exists() or not self.weston.running()) or not socket.exists() \
                or not wait_for(lambda: self.views("panel")):
            log = (self.runtime / "weston.log").read_text(errors="replace") if (self.runtime / "weston.log").exists() else ""
            self.close()
            pytest.fail(f"weston did not start: {log}", pytrace=False)

    def views(self, kind):
        """Where weston shows its views of one kind ("panel", "top-level window 'Velmora'"): their
        rectangles (x, y, x2, y2) in weston's pixels, as its scene graph gives them."""
        status, out, _ = run(["weston-debug", "scene-graph"], self.env, timeout=10)
        found = re.findall(r"View \d+ \([^\n]*" + re.escape(kind) + r"[^\n]*\n\s*position: \((-?\d+), (-?\d+)\) -> "
                           r"\((-?\d+), (-?\d+)\)", out) if status == 0 else []
        return [tuple(int(n) for n in view) for view in found]

    def start(self, argv, env=None, name=None):
        return self.processes.start(argv, dict(self.env, **(env or {})), name)

    def screenshot(self, path=None):
        """weston's own picture of its output (a PIL image)."""
        from PIL import Image

        with tempfile.TemporaryDirectory(dir=self.folder) as shots:
            # weston-screenshooter names its file itself, in the current folder.
            run(["weston-screenshooter"], self.env, cwd=shots)
            files = list(Path(shots).glob("*.png"))
            if not files:
                return None
            image = Image.open(files[0])
            image.load()
        if path is not None:
            image.save(path)
        return image

    def close(self):
        self.processes.stop()
