# SPDX-FileCopyrightText: 2026 The Velmora developers
# SPDX-License-Identifier: MIT

"""The end-to-end harness: every test that runs the real program, on X11
(Xvfb and openbox), Wayland (a headless weston) or Windows (Wine), is a
pytest module here, tests/e2e/test_*.py, and uses these fixtures.

Usage, in a module of its own (CTest runs each module as one test, see
tests/e2e/CMakeLists.txt; by hand:
/usr/bin/python3 -m pytest tests/e2e/test_NAME.py --velmora build/test/app/velmora):

    import pytest
    from harness import PLACES, wait_for

    @pytest.mark.parametrize("screen, factor", [("1280x720", "1.5"), ("800x600", "1")])
    def test_something(sheet):      # the program under openbox, its window up and placed
        sheet.click("Stavka1")      # a control's designed place, from PLACES
        sheet.type("10")
        box = sheet.box()           # the program's message box: .text("_NET_WM_NAME"), .frame()
                                    # (sheet.box(raise_it) does raise_it(sheet) until it comes)
        box.answer("Escape")        # or box.destroy(): waits until it is gone
        assert sheet.count("SummaItog1", "red") == 0   # pixels of a fresh screenshot
        assert sheet.close() == 0   # a click on "Х", then the program's exit status

Fixtures (each test gets its own; screen and factor are parameters with the
defaults 1280x1024 and 1, overridden by a parametrize of that name):
    x11        an X server and openbox: .start(argv, env) a process on it,
               .window(process, name=, cls=) wait for a window, .screenshot(),
               .key(), .type(), .click_at(), .root_property(), .workarea()
    program    velmora started on x11 (QT_SCALE_FACTOR=factor), not yet waited for;
               program_env is what its environment adds
    sheet      program's main window, mapped, framed and painted: a Window
    atspi      the accessibility bus of the run's own session bus (a program the
               test starts is put on it): .application(process) reads a running
               program as a screen reader does
    reader     atspi.application of the sheet's program: .named(), .press(), .text()
    bus        a session bus of the test's own (.env for the program; .stop(), .resume())
    weston     a headless weston (output_scale, default 1): .env for the program,
               .screenshot(), .views(kind) where its scene shows them
    wine       a fresh Wine prefix on x11 (no host fonts unless
               the test is marked @pytest.mark.host_fonts): .start(), .install(), .idle()
    shots      the folder for screenshots (--shots, else the test's temporary folder)
    given      given("installer") the path CMake passed for it, or the test is skipped
Helpers: wait_for(condition, timeout) and expect(condition, what, timeout)
poll with a deadline; require(tool...) skips naming what is missing;
count(image, rect, colour) counts plainly red, blue or dark pixels.

Outside the tests, `harness.py session -- COMMAND...` runs a command on an X session of its
own (scripts/startup-figures measures the program there).

A test that cannot run here (a tool, a plugin, a file missing) is skipped,
naming it; a module whose every case is skipped ends with status 77, which
CTest reports as skipped. Controls are reached by accessible name through
atspi where it serves, by their designed place (PLACES) where it cannot
(under Wine, and for clicks at a pixel).
"""
import os
import re
import select
import shlex
import shutil
import signal
import subprocess
import sys
import tempfile
import time
from pathlib import Path

try:
    import pytest
except ImportError:
    # Run as CTest's command without pytest: the module is skipped.
    if __name__ == "__main__":
        print(f"SKIPPED: not installed: pytest for {sys.executable} (python3-pytest)")
        sys.exit(77)
    raise

# --- Waiting and skipping -----------------------------------------------------------------------


def wait_for(condition, timeout=10.0, interval=0.1):
    """Polls until condition() returns something true and returns it; its last value at the
    deadline. The program, the X server and the window manager each act in their own time."""
    end = time.monotonic() + timeout
    while True:
        value = condition()
        if value or time.monotonic() >= end:
            return value
        time.sleep(interval)


def expect(condition, what, timeout=10.0):
    """wait_for, failing the test with `what` (a text, or a function of the last value)."""
    value = wait_for(condition, timeout)
    if not value:
        pytest.fail(what(value) if callable(what) else what, pytrace=False)
    return value


def require(*tools):
    """Skips the test unless every program is on PATH (or at the path given)."""
    missing = [t for t in tools if shutil.which(t) is None]
    if missing:
        pytest.skip("not installed: " + ", ".join(missing))


def require_module(module, package):
    try:
        __import__(module)
    except ImportError:
        pytest.skip(f"not installed: {package} (python module {module})")


def require_file(path, what):
    if not Path(path).exists():
        pytest.skip(f"not installed: {what} ({path})")


# --- Processes ----------------------------------------------------------------------------------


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


# --- Pictures -----------------------------------------------------------------------------------

# A plainly red or blue pixel, as the sheet draws lost and won amounts: anti-aliased edges blend
# into the background, so only the strong middle counts. Dark: a radio button's dot. Each is a
# range of red, green and blue.
COLOURS = {
    "red": ((160, 255), (0, 90), (0, 90)),
    "blue": ((0, 90), (0, 90), (160, 255)),
    "dark": ((0, 60), (0, 60), (0, 60)),
}


def count(image, rect, colour):
    """Pixels of `colour` in the rectangle (x, y, width, height) of a PIL image; None: all of it."""
    from PIL import ImageChops

    if rect is not None:
        x, y, w, h = rect
        image = image.crop((x, y, x + w, y + h))
    masks = [band.point(lambda v, low=low, high=high: 255 if low <= v <= high else 0)
             for band, (low, high) in zip(image.convert("RGB").split(), COLOURS[colour])]
    return ImageChops.multiply(ImageChops.multiply(masks[0], masks[1]), masks[2]).histogram()[255]


# --- The layout's designed places ---------------------------------------------------------------


def _places():
    """Each control's designed place in the window's client area (x, y, width, height), in
    device-independent pixels: the layout's tables, written again here from the design so that
    a control that moves fails the tests that reach it."""
    fight = (8, 8)  # the fight panel; controls' places are within their panel
    places = {
        "NameBatleMan1": (16, 24, 353, 27), "NameBatleMan2": (432, 24, 353, 27),
        "VS": (392, 32, 20, 18),  # lbl1, the blue "VS"
        "Win1": (104, 72, 105, 17), "NoWin": (400, 80, 17, 17), "Win2": (584, 72, 105, 17),
        "Kurs1": (328, 120, 41, 26), "Kurs2": (432, 120, 41, 26),
        # The outcome buttons' round indicators: Win1's text is to its left, Win2's to its right.
        "Win1Dot": (187, 72, 22, 17), "Win2Dot": (584, 72, 22, 17),
    }
    places = {name: (x + fight[0], y + fight[1], w, h) for name, (x, y, w, h) in places.items()}
    for row in range(1, 8):
        panel = (8, 168 + 80 * (row - 1))
        row_places = {
            f"Gamer{row}": (104, 8, 257, 24), f"Stavka{row}": (168, 40, 193, 24),
            f"Vib{row}_1": (512, 8, 97, 17), f"Vib{row}_2": (608, 8, 105 if row in (2, 3) else 97, 17),
            f"Vib{row}_3": (712, 8, 73, 17), f"Fake{row}": (696, 40, 107, 25),
            # The amount label's corner is at 512, 40; this much of it holds a short amount.
            f"SummaItog{row}": (512, 40, 120, 18),
        }
        places |= {name: (x + panel[0], y + panel[1], w, h) for name, (x, y, w, h) in row_places.items()}
    overlay = (8, 8)
    places |= {
        "ForClose": (824, 168, 65, 553), "About": (824, 8, 65, 73), "HelpInf": (824, 88, 65, 73),
        # Both overlays' "Вернуться" lie at the same place.
        "CloseHelpPanel": (776 + overlay[0], 664 + overlay[1], 99, 41),
        "CloseAboutPanel": (776 + overlay[0], 664 + overlay[1], 99, 41),
        # The help picture's red ring round the fighter fields (its item 1), and the About link.
        "HelpRing": (48 + overlay[0], 36 + overlay[1], 780, 30),
        "Orvanel": (224 + overlay[0], 376 + overlay[1], 443, 58),
    }
    return places


PLACES = _places()


def overlap(a, b):
    """Where two places overlap: one control lying over another."""
    ax, ay, aw, ah = PLACES[a] if isinstance(a, str) else a
    bx, by, bw, bh = PLACES[b] if isinstance(b, str) else b
    x, y = max(ax, bx), max(ay, by)
    return (x, y, min(ax + aw, bx + bw) - x, min(ay + ah, by + bh) - y)


def middle(place):
    x, y, w, h = PLACES[place] if isinstance(place, str) else place
    return (x + w // 2, y + h // 2)


def enter_example(window):
    """Ratio 2 : 3, row 1 stakes 6 on fighter 1, row 2 stakes 12 on fighter 2, fighter 2 wins:
    row 1 has lost 6 (in red), row 2 has won 18 (in blue)."""
    for field, value in (("Kurs1", "2"), ("Kurs2", "3")):
        window.click(field)
        window.key("ctrl+a")
        window.type(value)
    for field, value in (("Stavka1", "6"), ("Stavka2", "12")):
        window.click(field)
        window.type(value)
    window.click("Vib2_2")
    window.click("Win2")


# The program's three message boxes, as a user raises them.
def raise_no_stake(window, row=1):
    """The reset of a row without a stake: "Ставка не назначена!", titled "velmora"."""
    window.click(f"Fake{row}")


def raise_question(window, row=1, stake=None):
    """The reset of a row with a stake (typed first when given): the untitled question."""
    if stake is not None:
        window.click(f"Stavka{row}")
        window.type(stake)
    window.click(f"Fake{row}")


def raise_input_error(window):
    """Fighter 1's name emptied, then an outcome selected: the input error, titled "velmora"."""
    window.click("NameBatleMan1")
    window.key("ctrl+a", "BackSpace")
    window.click("Win1")


def open_about(window):
    window.click("CloseHelpPanel")
    window.wait_without("HelpRing", "red")
    window.click("About")


# The sheet's looks, one after the other from the start: the screenshot's file, what leads to
# it, and the pixels it must show: (place, colour, at least that many; 0: none at all).
LOOKS = [
    ("sheet-initial.png", None, [("VS", "blue", 10), ("SummaItog1", "red", 0), ("SummaItog2", "blue", 0)]),
    ("sheet-settled.png", enter_example,
     [("SummaItog2", "blue", 20), ("SummaItog1", "red", 10), ("SummaItog1", "blue", 0), ("SummaItog2", "red", 0)]),
    ("help.png", lambda window: window.click("HelpInf"), [("HelpRing", "red", 200)]),
    ("about.png", open_about, [("Orvanel", "red", 200)]),
]


def check_look(window, path, checks, timeout=10.0):
    """Screenshots until one shows every check of the look (the program paints in its own
    time, and not every part at once), saves it at path, and fails naming what it lacks."""

    def lacking():
        shot = window.screenshot()
        found = [(place, colour, least, count(shot, window.rect(place), colour)) for place, colour, least in checks]
        return [f"{n} {colour} pixels in {place}, not {'at least ' + str(least) if least else 'none'}"
                for place, colour, least, n in found if (n < least if least else n != 0)]

    missing = [None]

    def shown():
        if window.process is not None and not window.process.running():
            pytest.fail(f"the program ended before {path.name} was shown", pytrace=False)
        missing[0] = lacking()
        return not missing[0]

    wait_for(shown, timeout, 0.2)
    Path(path).parent.mkdir(parents=True, exist_ok=True)
    window.shot.save(path)
    assert not missing[0], f"{path.name}: " + "; ".join(missing[0])


# --- X11 ----------------------------------------------------------------------------------------


class XSession:
    """A private X server (Xvfb) with the openbox window manager, and what a test does on it."""

    def __init__(self, folder, screen="1280x1024"):
        require("Xvfb", "openbox", "xdotool")
        require_module("Xlib", "python3-xlib")
        from Xlib import display as xdisplay

        self.folder = Path(folder)
        self.home = self.folder / "home"
        self.home.mkdir(exist_ok=True)
        self.processes = Processes(self.folder)
        self.screen = tuple(int(n) for n in screen.split("x"))
        # Xvfb picks a free display itself and writes its number once it takes clients, so
        # sessions started side by side never share one. -noreset: by default the server resets
        # when its last client leaves, and drops any client it is still connecting then.
        read_end, write_end = os.pipe()
        log = open(self.folder / "xvfb.log", "wb")
        self.xvfb = subprocess.Popen(
            ["Xvfb", "-displayfd", str(write_end), "-screen", "0", f"{screen}x24", "-nolisten", "tcp", "-noreset"],
            pass_fds=(write_end,), stdout=log, stderr=log, stdin=subprocess.DEVNULL, start_new_session=True)
        log.close()
        os.close(write_end)
        number = b""
        end = time.monotonic() + 10
        while not number.endswith(b"\n") and time.monotonic() < end:
            ready, _, _ = select.select([read_end], [], [], 0.2)
            if ready:
                chunk = os.read(read_end, 16)
                if not chunk:
                    break
                number += chunk
        os.close(read_end)
        if not number.strip():
            self.close()
            pytest.fail("Xvfb did not start: " + (self.folder / "xvfb.log").read_text(errors="replace"))
        self.display_name = ":" + number.decode().strip()
        self.env = dict(os.environ, DISPLAY=self.display_name)
        for variable in ("WAYLAND_DISPLAY", "XDG_SESSION_TYPE", "QT_QPA_PLATFORM", "QT_SCALE_FACTOR"):
            self.env.pop(variable, None)
        self.x = xdisplay.Display(self.display_name)
        self.root = self.x.screen().root
        # A home of its own, so openbox reads no user's configuration. openbox names itself on
        # the root window (_NET_SUPPORTING_WM_CHECK) before it has set up: a window mapped then
        # can stay unmapped, its request unread, until some other event wakes openbox. The
        # startup command runs once openbox is set up (slower under load than the claim).
        ready = self.folder / "openbox-ready"
        self.openbox = self.processes.start(
            ["openbox", "--sm-disable", "--startup", f"touch {shlex.quote(str(ready))}"],
            dict(self.env, HOME=str(self.home)), name="openbox")
        wait_for(lambda: ready.exists() or not self.openbox.running(), 30)
        if not ready.exists():
            said = self.openbox.stderr
            alive = "runs" if self.xvfb.poll() is None else "has ended"
            self.close()
            pytest.fail(f"openbox did not start on {self.display_name}: {said}\nXvfb {alive}, it said: "
                        + (self.folder / "xvfb.log").read_text(errors="replace"), pytrace=False)

    def close(self):
        self.processes.stop()
        if getattr(self, "x", None) is not None:
            self.x.close()
            self.x = None
        # The server is waited for: one still ending removes the socket of the next session's
        # server that took its display.
        if self.xvfb.poll() is None:
            self.xvfb.terminate()
        self.xvfb.wait()

    def start(self, argv, env=None, name=None, cwd=None):
        """Starts a program on this display; env adds to the session's environment."""
        return self.processes.start(argv, dict(self.env, **(env or {})), name, cwd)

    def tool(self, *argv, timeout=30):
        """Runs an X tool (xdotool, xprop...) on this display: its standard output."""
        return run(argv, self.env, timeout)[1]

    def atom(self, name):
        return self.x.intern_atom(name)

    def property(self, window_id, name):
        """A window's property as Xlib reads it (None when unset): .value is text or numbers."""
        from Xlib import X, error

        try:
            return self.x.create_resource_object("window", window_id).get_full_property(self.atom(name),
                                                                                       X.AnyPropertyType)
        except error.BadWindow:
            return None

    def root_property(self, name):
        found = self.property(self.root.id, name)
        return None if found is None else list(found.value) if not isinstance(found.value, (str, bytes)) \
            else found.value

    def workarea(self):
        """The available area (x, y, width, height) the window manager reports."""
        return tuple(self.root_property("_NET_WORKAREA")[:4])

    def windows(self, pid=None, name=None, cls=None):
        """The visible top-level windows the window manager manages, in the order they came: of
        a process, with a name that matches a pattern (re.search), of a class; their ids."""
        from Xlib import X, error

        found = []
        for window_id in self.root_property("_NET_CLIENT_LIST") or []:
            window = Window(self, window_id)
            try:
                if self.x.create_resource_object("window", window_id).get_attributes().map_state != X.IsViewable:
                    continue
                if pid is not None and (window.property("_NET_WM_PID") or [None])[0] != pid:
                    continue
                title = window.text("_NET_WM_NAME")
                if name is not None and not re.search(name, title if title is not None else window.text("WM_NAME") or ""):
                    continue
                if cls is not None and cls not in (window.text("WM_CLASS") or "").split("\0"):
                    continue
            except error.BadWindow:
                continue
            found.append(window_id)
        return found

    def window(self, process=None, name="^Velmora$", cls=None, timeout=60.0, factor=1.0, by_pid=True):
        """Waits for a visible window of the process, by its pid (not under Wine: by_pid=False),
        its name (a pattern; None: any) and its class; the process is watched for its end."""
        pid = process.pid if process is not None and by_pid else None

        def found():
            if process is not None and not process.running():
                pytest.fail(f"the program ended with status {process.popen.returncode} before its window "
                            f"was up; it said:\n{process.stderr}", pytrace=False)
            ids = self.windows(pid=pid, name=name, cls=cls)
            return ids[0] if ids else None

        def missing(_):
            others = [(w, Window(self, w).text("_NET_WM_NAME")) for w in self.windows()]
            said = f"; it said:\n{process.stderr}" if process is not None else ""
            tree = run(["xwininfo", "-root", "-tree"], self.env, 30)[1]
            wm = "runs" if self.openbox.running() else "has ended"
            return (f"no window {name} within {timeout:g} s (windows: {others}){said}{stacks(process)}"
                    f"\nthe X server's windows:\n{tree}\nopenbox {wm}{stacks(self.openbox)}")

        window = expect(found, missing, timeout)
        return Window(self, window, process, factor, {"pid": pid, "cls": cls})

    def screenshot(self, path=None):
        """A picture of the whole screen (a PIL image), saved as PNG when a path is given."""
        require_module("PIL.ImageGrab", "python3-pil")
        from PIL import ImageGrab

        image = ImageGrab.grab(xdisplay=self.display_name)
        if path is not None:
            Path(path).parent.mkdir(parents=True, exist_ok=True)
            image.save(path)
        return image

    def key(self, *keys):
        self.tool("xdotool", "key", "--clearmodifiers", *keys)

    def type(self, text):
        """Types text: keys of the keyboard map only (xdotool types others by remapping a spare
        key, which a program may read before the new map and lose)."""
        self.tool("xdotool", "type", "--delay", "50", text)

    def move_to(self, x, y):
        from Xlib import X
        from Xlib.ext import xtest

        xtest.fake_input(self.x, X.MotionNotify, x=x, y=y)
        self.x.sync()

    def click_at(self, x, y, button=1):
        """A click at a point of the screen (XTest, as xdotool does, without starting it)."""
        from Xlib import X
        from Xlib.ext import xtest

        self.move_to(x, y)
        # Held a moment, as a hand holds it: a press and release the server stamps alike, then
        # another click at once, can leave the first without its effect.
        xtest.fake_input(self.x, X.ButtonPress, button)
        self.x.sync()
        time.sleep(0.01)
        xtest.fake_input(self.x, X.ButtonRelease, button)
        self.x.sync()


class Window:
    """A top-level window on the X server: the sheet or one of its boxes."""

    def __init__(self, session, window_id, process=None, factor=1.0, match=None):
        # match: how the program's windows are found (pid, cls), this one and its boxes.
        self.session, self.id, self.process, self.factor = session, window_id, process, factor
        self.match = match or {}

    def property(self, name):
        found = self.session.property(self.id, name)
        return None if found is None else found.value

    def text(self, name):
        """A text property (WM_NAME, _NET_WM_NAME): "" when empty, None when unset."""
        value = self.property(name)
        return value.decode(errors="replace") if isinstance(value, bytes) else value

    def atoms(self, name):
        """An atom-list property (_NET_WM_STATE, _NET_WM_WINDOW_TYPE...) as names."""
        return [self.session.x.get_atom_name(a) for a in (self.property(name) or [])]

    def icon_sizes(self):
        """The sizes in _NET_WM_ICON: width, height, then that many pixels, for each icon."""
        data, sizes = list(self.property("_NET_WM_ICON") or []), []
        while len(data) >= 2:
            w, h = data[0], data[1]
            sizes.append((w, h))
            data = data[2 + w * h:]
        return sizes

    def exists(self):
        return self.id in self.session.windows(**self.match)

    def origin(self):
        """The client area's top left corner on the screen."""
        window = self.session.x.create_resource_object("window", self.id)
        place = window.translate_coords(self.session.root, 0, 0)
        return (-place.x, -place.y)

    def geometry(self):
        """The client area (x, y, width, height) on the screen."""
        x, y = self.origin()
        g = self.session.x.create_resource_object("window", self.id).get_geometry()
        return (x, y, g.width, g.height)

    def frame(self):
        """The outer frame (x, y, width, height): the client area widened by the frame extents the
        window manager reports; None before it has framed the window."""
        extents = self.property("_NET_FRAME_EXTENTS")
        if not extents:
            return None
        left, right, top, bottom = extents
        x, y, w, h = self.geometry()
        return (x - left, y - top, w + left + right, h + top + bottom)

    def settled(self, icon=True, timeout=10.0):
        """Waits until the window is painted (the program sets its icon after its first frame)
        and its frame reads the same twice in a row: the program places its window once the
        window manager has framed it, and clicks go in after that."""
        if icon:
            expect(lambda: self.icon_sizes(), "no icon after the first frame", timeout)
        last = [None]

        def steady():
            now = (self.frame(), self.origin())
            same = now[0] is not None and now == last[0]
            last[0] = now
            return same

        expect(steady, "the window's frame did not settle", timeout)
        return self

    def point(self, place):
        """A place of the client area (a name in PLACES, a rectangle or a point) on the screen."""
        if isinstance(place, str) or len(place) == 4:
            place = middle(place)
        x, y = self.origin()
        return (x + round(place[0] * self.factor), y + round(place[1] * self.factor))

    def rect(self, place):
        """A place of the client area as a rectangle of the screen, in screen pixels."""
        px, py, w, h = PLACES[place] if isinstance(place, str) else place
        x, y = self.origin()
        f = self.factor
        return (x + round(px * f), y + round(py * f), round(w * f), round(h * f))

    def click(self, place, button=1):
        self.session.click_at(*self.point(place), button=button)

    def double_click(self, place, interval_ms=None):
        """A double click: the four button events in one write (see burst)."""
        self.burst([(0, place), (0, place)], interval_ms)

    def burst(self, presses, interval_ms=None):
        """Presses in quick succession, as a hand makes them: each (gap, what) comes `gap` ms
        after the press before it; what is a place (a click of button 1 there, held 10 ms where
        the gap allows) or a key's name ("Return", "space"). All go to the server in one write,
        and the server itself waits the gaps (XTest's delay), so a busy machine stretches them
        little. Skips the test when the server's own times put two presses an interval or more
        apart: what was sent then was no burst, and the program rightly saw it as two. Returns
        the presses' gaps as the server stamped them."""
        from Xlib import X, XK
        from Xlib.ext import ge, xinput, xtest
        from Xlib.protocol import rq

        interval = interval_ms if interval_ms is not None else double_click_interval(self.session)
        d = self.session.x
        opcode = d.query_extension("XInputExtension").major_opcode
        head = rq.Struct(rq.Card16("deviceid"), rq.Card32("time"), rq.Card32("detail"))
        raw = (xinput.RawButtonPress, xinput.RawKeyPress)
        for kind in raw:
            d.ge_add_event_data(opcode, kind, head)
        masks = xinput.RawButtonPressMask | xinput.RawKeyPressMask
        d.screen().root.xinput_select_events([(xinput.AllMasterDevices, masks)])
        d.sync()
        delay = 0  # until the next event, from the one before
        for i, (gap, what) in enumerate(presses):
            after = presses[i + 1][0] if i + 1 < len(presses) else 10
            hold = min(10, after)
            delay += gap
            if isinstance(what, str) and what not in PLACES:
                code = d.keysym_to_keycode(XK.string_to_keysym(what))
                xtest.fake_input(d, X.KeyPress, code, time=delay)
                xtest.fake_input(d, X.KeyRelease, code, time=hold)
            else:
                x, y = self.point(what)
                xtest.fake_input(d, X.MotionNotify, time=delay, x=x, y=y)
                xtest.fake_input(d, X.ButtonPress, 1)
                xtest.fake_input(d, X.ButtonRelease, 1, time=hold)
            delay = -hold
        d.sync()
        times, end = [], time.monotonic() + 10 + sum(gap for gap, _ in presses) / 1000
        while len(times) < len(presses) and time.monotonic() < end:
            if not d.pending_events():
                time.sleep(0.01)
                continue
            event = d.next_event()
            if event.type == ge.GenericEventCode and event.extension == opcode and event.evtype in raw:
                times.append(event.data.time)
        d.screen().root.xinput_select_events([(xinput.AllMasterDevices, 0)])
        d.sync()
        if len(times) < len(presses):
            pytest.fail(f"the X server reported {len(times)} of the burst's {len(presses)} presses", pytrace=False)
        gaps = [(b - a) & 0xFFFFFFFF for a, b in zip(times, times[1:])]
        if any(gap >= interval for gap in gaps):
            pytest.skip(f"the machine sent the presses {gaps} ms apart, not all within the {interval} ms "
                        f"double-click interval: no burst was made")
        return gaps

    def key(self, *keys):
        """Keys to this window, made the active one first (keys go to the active window)."""
        self.activate()
        self.session.key(*keys)

    def type(self, text):
        self.activate()
        self.session.type(text)

    def activate(self):
        if (self.session.root_property("_NET_ACTIVE_WINDOW") or [None])[0] != self.id:
            self.session.tool("xdotool", "windowactivate", "--sync", str(self.id))

    def screenshot(self, path=None):
        self.shot = self.session.screenshot(path)
        return self.shot

    def count(self, place, colour, shot=None):
        """Pixels of colour in a place of the client area, in a fresh screenshot (or the given one)."""
        return count(shot or self.screenshot(), self.rect(place), colour)

    def wait_colour(self, place, colour, minimum, path=None, timeout=10.0):
        """Screenshots until the place shows at least `minimum` pixels of the colour (the program
        paints in its own time): the count. Fails saying how many it saw; the last shot is kept
        as self.shot and saved at path."""
        seen = [0]

        def enough():
            if self.process is not None and not self.process.running():
                pytest.fail(f"the program ended before {place} showed {colour}", pytrace=False)
            seen[0] = count(self.screenshot(), self.rect(place), colour)
            return seen[0] >= minimum

        found = wait_for(enough, timeout, 0.2)
        if path is not None:
            Path(path).parent.mkdir(parents=True, exist_ok=True)
            self.shot.save(path)
        if not found:
            pytest.fail(f"{place}: {seen[0]} {colour} pixels, not {minimum}", pytrace=False)
        return seen[0]

    def wait_without(self, place, colour, timeout=10.0):
        """Screenshots until the place shows none of the colour: an overlay closed, say."""
        expect(lambda: count(self.screenshot(), self.rect(place), colour) == 0,
               f"{place} still shows {colour}", timeout)

    def box(self, raise_it=None, timeout=10.0):
        """The program's one visible window besides this one: a message box, framed. With
        raise_it, what raises it is done first, and again every 2 s until the box is there, as a
        user clicks again: a click that comes while the last box is still ending is dropped."""

        def found():
            if self.process is not None and not self.process.running():
                pytest.fail("the program ended instead of showing a box", pytrace=False)
            others = [w for w in self.session.windows(**self.match) if w != self.id]
            return others[0] if others else None

        end = time.monotonic() + timeout
        while raise_it is not None and time.monotonic() < end:
            raise_it(self)
            if wait_for(found, 2.0):
                break
        box = Window(self.session, expect(found, "no box appeared", max(end - time.monotonic(), 0.1)), self.process,
                     self.factor, self.match)
        expect(lambda: box.frame() is not None, "openbox did not frame the box")
        return box

    def answer(self, key, timeout=10.0):
        """Answers a box with a key and waits until it is gone. The key comes a double-click
        interval after the box was found: a box takes no press that came before it could be
        read. Under Wine the program has Windows' interval, 500 ms unless set otherwise, so
        the wait is the longer of the two."""
        time.sleep(max(double_click_interval(self.session), 500) / 1000)
        self.activate()
        self.key(key)
        expect(lambda: not self.exists(), f"the box did not close on {key}", timeout)

    def destroy(self, timeout=10.0):
        """Another program destroys the window (XDestroyWindow), as a task manager may."""
        self.session.tool("xdotool", "windowclose", str(self.id))
        expect(lambda: not self.exists(), "the window is still there", timeout)

    def close(self, timeout=10.0):
        """A click on "Х": the program's exit status."""
        self.click("ForClose")
        return self.process.wait(timeout, 'the program did not end on "Х"')


def double_click_interval(session):
    """The double-click interval Qt's X11 platform uses on this display: the desktop's setting
    when an XSETTINGS manager runs (read from it), else Qt's default, 400 ms."""
    owner = session.x.get_selection_owner(session.atom("_XSETTINGS_S0"))
    if not owner:
        return 400
    data = session.property(owner.id, "_XSETTINGS_SETTINGS")
    value = data.value if data is not None else b""
    found = re.search(rb"Net/DoubleClickTime.{0,8}?(....)", value, re.S) if value else None
    if found is None:
        pytest.skip("an XSETTINGS manager runs, and its double-click interval cannot be read")
    return int.from_bytes(found.group(1), "little" if value[:1] == b"\0" else "big")


# --- The accessibility bus ----------------------------------------------------------------------


class SessionBus:
    """A D-Bus session bus of its own, with a runtime folder of its own (where the accessibility
    bus it starts on demand puts its socket). .stop() and .resume() freeze and thaw it."""

    def __init__(self, folder):
        require("dbus-daemon")
        self.runtime = Path(folder) / "runtime"
        self.runtime.mkdir(mode=0o700, exist_ok=True)
        env = dict(os.environ, XDG_RUNTIME_DIR=str(self.runtime))
        # The bus starts the accessibility bus with its own environment: without a display, so
        # that it never holds on to one test's X server.
        env.pop("DISPLAY", None)
        status, out, err = run(["dbus-daemon", "--session", "--fork", "--nopidfile", "--print-address=1",
                                "--print-pid=1", f"--address=unix:path={self.runtime}/bus"], env, timeout=20)
        lines = out.split()
        if status != 0 or len(lines) < 2:
            pytest.fail(f"the session bus did not start: {err}", pytrace=False)
        self.address, self.pid = lines[0], int(lines[1])
        self.env = {"DBUS_SESSION_BUS_ADDRESS": self.address}

    def stop(self):
        os.kill(self.pid, signal.SIGSTOP)

    def resume(self):
        os.kill(self.pid, signal.SIGCONT)

    def close(self):
        try:
            os.kill(self.pid, signal.SIGCONT)
            os.kill(self.pid, signal.SIGTERM)
        except ProcessLookupError:
            pass


class Accessibility:
    """The accessibility bus (AT-SPI) of a session bus, read from this process with pyatspi."""

    def __init__(self, bus):
        require_file("/usr/share/dbus-1/services/org.a11y.Bus.service", "at-spi2-core")
        # pyatspi finds its bus through the environment when first imported.
        os.environ.update(bus.env)
        require_module("pyatspi", "python3-pyatspi")
        import pyatspi

        self.pyatspi = pyatspi
        self.bus = bus
        # What the program needs to be read: the bus, and Qt's bridge on without a desktop asking.
        self.env = dict(bus.env, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")

    def application(self, process, timeout=20.0):
        """The running program's accessible tree, once it is on the bus."""

        def found():
            if not process.running():
                pytest.fail(f"the program ended; it said:\n{process.stderr}", pytrace=False)
            for app in self.pyatspi.Registry.getDesktop(0):
                try:
                    if app is not None and app.get_process_id() == process.pid and app.childCount:
                        return app
                except Exception:
                    continue
            return None

        return Application(self, expect(found, "the program did not appear on the accessibility bus", timeout))


# Roles of the controls a user works.
INTERACTIVE = {"push button", "text", "radio button"}


class Application:
    """A running program as a screen reader reads it: its controls by accessible name."""

    def __init__(self, atspi, app):
        self.pyatspi, self.app = atspi.pyatspi, app

    def nodes(self, node=None):
        node = self.app if node is None else node
        yield node
        for child in node:
            if child is not None:
                yield from self.nodes(child)

    def all_named(self, name, node=None):
        return [n for n in self.nodes(node) if n.name == name]

    def named(self, name):
        found = self.all_named(name)
        if not found:
            pytest.fail(f"no control named {name!r} on the accessibility bus", pytrace=False)
        return found[0]

    def showing(self, node):
        return node.getState().contains(self.pyatspi.STATE_SHOWING)

    def focused(self, node):
        return node.getState().contains(self.pyatspi.STATE_FOCUSED)

    @staticmethod
    def extents(node):
        """A control's place (x, y, width, height), in the program's own pixels."""
        e = node.queryComponent().getExtents(0)  # DESKTOP_COORDS
        return (e.x, e.y, e.width, e.height)

    @staticmethod
    def text(node):
        return node.queryText().getText(0, -1)

    @staticmethod
    def set_text(node, value):
        node.queryEditableText().setTextContents(value)

    @staticmethod
    def press(node):
        """The control's own action: Press for a button, Toggle for a radio button."""
        action = node.queryAction()
        names = [action.getName(i) for i in range(action.nActions)]
        action.doAction(names.index("Toggle" if "Toggle" in names else "Press"))


# --- Wayland ------------------------------------------------------------------------------------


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


# --- Wine ---------------------------------------------------------------------------------------


class Wine:
    """A fresh Wine prefix on an X session. Without host_fonts, fontconfig shows Wine no host
    font, as on a Windows without DejaVu."""

    def __init__(self, folder, x11, host_fonts=False):
        require("wine", "wineboot", "wineserver")
        self.folder = Path(folder)
        self.prefix = self.folder / "wine"
        self.drive = self.prefix / "drive_c"
        home = self.folder / "wine-home"
        home.mkdir(exist_ok=True)
        # The browser Wine's shell starts for a web address.
        self.browser = BrowserStandIn(self.folder)
        bin_dir = self.browser.folder
        # No Mono and no Gecko (Wine would offer to download them), and no menu entries made on
        # the host's desktop for the Windows Start menu.
        self.env = dict(x11.env, WINEPREFIX=str(self.prefix), HOME=str(home), WINEDEBUG="-all",
                        WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d",
                        PATH=f"{bin_dir}:{os.environ.get('PATH', '')}")
        if not host_fonts:
            fonts = self.folder / "fonts.conf"
            fonts.write_text('<?xml version="1.0"?>\n<fontconfig></fontconfig>\n')
            self.env["FONTCONFIG_FILE"] = str(fonts)
        self.processes = Processes(self.folder)
        self.tool("wineboot", "--init", timeout=300)
        self.idle()

    def tool(self, *argv, timeout=120, cwd=None):
        """Runs a command in the prefix to its end: (status, stdout, stderr)."""
        return run(argv, self.env, timeout, cwd)

    def idle(self, timeout=120):
        """Waits until the prefix's server has ended, and with it every Windows program: a
        client that starts while the server is ending fails at once."""
        self.tool("wineserver", "-w", timeout=timeout)

    def start(self, argv, env=None, name=None, cwd=None):
        """Starts a Windows program (the command line after "wine")."""
        return self.processes.start(["wine", *argv], dict(self.env, **(env or {})), name, cwd)

    def install(self, installer, *args, timeout=120):
        """Runs an NSIS installer or uninstaller silently to its end (an uninstaller runs on
        from a copy of itself): its exit status."""
        status = self.tool("wine", installer, "/S", *args, timeout=timeout)[0]
        self.idle(timeout)
        return status

    def registry_mentions(self, word):
        """The registry's lines that name word (in any case)."""
        return [line for reg in self.prefix.glob("*.reg") for line in reg.read_text(errors="replace").splitlines()
                if word.lower() in line.lower()]

    def close(self):
        self.processes.stop()
        self.tool("wineserver", "-k", timeout=60)
        self.idle(60)


def unpack_portable(zip_path, folder):
    """Unpacks the Windows portable ZIP: the folder that holds velmora.exe."""
    import zipfile

    with zipfile.ZipFile(zip_path) as archive:
        archive.extractall(Path(folder) / "unpacked")
    return next((Path(folder) / "unpacked").rglob("velmora.exe")).parent


# --- Fixtures -----------------------------------------------------------------------------------

# What CMake passes: option, help.
GIVEN = {
    "velmora": "the program under test",
    "velmora_version": "the program's version, as --version prints it",
    "shots": "where screenshots are saved (else each test's temporary folder)",
    "window_picture": "the program's start-up saving its first frame (tests/e2e/WindowPicture.cpp)",
    "wayland_plugin": "Qt's Wayland platform plugin",
    "installer": "the Windows installer (NSIS .exe)",
    "portable_zip": "the Windows portable ZIP",
    "label_fonts": "the Windows build's label measuring tool (label_fonts.exe)",
}


def pytest_addoption(parser):
    group = parser.getgroup("velmora", "the program and its builds")
    for name, help_text in GIVEN.items():
        group.addoption("--" + name.replace("_", "-"), dest=name, help=help_text)
    group.addoption("--shard", help="I/N: run only every Nth case, from the Ith (0-based): one CTest entry each")


def pytest_configure(config):
    config.addinivalue_line("markers", "host_fonts: the wine fixture lets Wine see the host's fonts")
    config.velmora_outcomes = {"passed": 0, "skipped": 0, "failed": 0}


def pytest_collection_modifyitems(config, items):
    shard = config.getoption("shard")
    if not shard:
        return
    index, total = (int(n) for n in shard.split("/"))
    kept = [item for i, item in enumerate(items) if i % total == index]
    config.hook.pytest_deselected(items=[item for item in items if item not in kept])
    items[:] = kept


@pytest.hookimpl(hookwrapper=True)
def pytest_runtest_makereport(item, call):
    outcome = yield
    report = outcome.get_result()
    outcomes = item.config.velmora_outcomes
    if report.failed:
        outcomes["failed"] += 1
    elif report.skipped:
        outcomes["skipped"] += 1
    elif report.when == "call" and report.passed:
        outcomes["passed"] += 1


def pytest_sessionfinish(session, exitstatus):
    # Every case skipped: CTest reports the module as skipped (its SKIP_RETURN_CODE).
    outcomes = session.config.velmora_outcomes
    if exitstatus == 0 and outcomes["passed"] == 0 and outcomes["skipped"] > 0 and not outcomes["failed"]:
        session.exitstatus = 77


@pytest.fixture
def given(request):
    """given(name): the path or value CMake passed as --name; the test is skipped without it."""

    def value(name):
        found = request.config.getoption(name)
        if not found:
            pytest.skip(f"not given: --{name.replace('_', '-')} ({GIVEN[name]})")
        return found

    return value


@pytest.fixture
def velmora(given):
    path = given("velmora")
    require_file(path, "the program")
    return path


@pytest.fixture
def shots(request, tmp_path):
    folder = request.config.getoption("shots")
    path = Path(folder) if folder else tmp_path / "shots"
    path.mkdir(parents=True, exist_ok=True)
    return path


@pytest.fixture
def screen():
    """The X server's (or weston's) screen, WIDTHxHEIGHT; parametrize "screen" for others."""
    return "1280x1024"


@pytest.fixture
def factor():
    """The program's QT_SCALE_FACTOR; parametrize "factor" for others."""
    return "1"


@pytest.fixture
def x11(tmp_path, screen):
    session = XSession(tmp_path, screen)
    yield session
    session.close()


@pytest.fixture
def program_env(request, factor):
    """What the program's environment adds to the session's: the scale factor, and the
    accessibility bus where the test reads it."""
    env = {"QT_QPA_PLATFORM": "xcb", "LANG": "C.UTF-8"}
    if factor != "1":
        env["QT_SCALE_FACTOR"] = factor
    if "atspi" in request.fixturenames:
        env.update(request.getfixturevalue("atspi").env)
    return env


@pytest.fixture
def program(x11, velmora, program_env):
    return x11.start([velmora], program_env, name="velmora")


@pytest.fixture
def sheet(x11, program, factor):
    return x11.window(program, factor=float(factor)).settled()


@pytest.fixture
def bus(tmp_path):
    """A session bus of the test's own, for a program the test starts with bus.env."""
    own = SessionBus(tmp_path)
    yield own
    own.close()


@pytest.fixture(scope="session")
def session_bus(tmp_path_factory):
    bus = SessionBus(tmp_path_factory.mktemp("bus"))
    yield bus
    bus.close()


@pytest.fixture(scope="session")
def atspi(session_bus):
    # One for the whole run: pyatspi stays with the bus it first finds.
    return Accessibility(session_bus)


@pytest.fixture
def reader(atspi, sheet):
    """The sheet's program as a screen reader reads it (an Application)."""
    return atspi.application(sheet.process)


@pytest.fixture
def output_scale():
    """weston's output scale; parametrize "output_scale" for others."""
    return "1"


@pytest.fixture
def weston(tmp_path, screen, output_scale):
    compositor = Weston(tmp_path, screen, output_scale)
    yield compositor
    compositor.close()


@pytest.fixture
def wine(request, tmp_path, x11):
    prefix = Wine(tmp_path, x11, host_fonts=request.node.get_closest_marker("host_fonts") is not None)
    yield prefix
    prefix.close()


def run_in_session(argv):
    """harness.py session [--screen WIDTHxHEIGHT] -- COMMAND...: runs a command on an X session
    of its own (Xvfb and openbox), for scripts that measure the program there; its status."""
    screen = "1280x1024"
    if argv[:1] == ["--screen"]:
        screen, argv = argv[1], argv[2:]
    if argv[:1] == ["--"]:
        argv = argv[1:]
    with tempfile.TemporaryDirectory() as folder:
        try:
            session = XSession(folder, screen)
        except pytest.skip.Exception as skipped:
            print(f"SKIPPED: {skipped}")
            return 77
        except pytest.fail.Exception as failed:
            print(failed)
            return 1
        try:
            return subprocess.run(argv, env=session.env).returncode
        finally:
            session.close()


if __name__ == "__main__":
    if sys.argv[1:2] == ["session"]:
        sys.exit(run_in_session(sys.argv[2:]))
    # CTest's command: harness.py MODULE.py [pytest's arguments...]
    sys.exit(pytest.main(sys.argv[1:]))
